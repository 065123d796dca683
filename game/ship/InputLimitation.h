#pragma once

// How much of each control the land check lets through: 1 = free, 0 = cut. The
// motion model scales the lever pushing toward a side by that side's share.
struct InputLimitation {
  float frontPower = 1;  // ahead thrust (land ahead)
  float backPower = 1;   // astern thrust (land astern)
  float leftPower = 1;   // port-going helm and thrusters (land to port)
  float rightPower = 1;  // starboard-going helm and thrusters (land to starboard)
  bool shallowWaters = false;
  float distanceToLand = 1;  // metres to the land the last hitting ray found
};
