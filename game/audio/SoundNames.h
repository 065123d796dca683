#pragma once
#include "game/core/enums/EnumNames.h"

// Interface and event sounds; the value is the row of the sound table. Some callers
// build the name as text ("RadioVoice_" + n), so the names are part of the contract.
enum class SoundNames : int {
  PopupOpen, PopupClose, ButtonGenericTap, PayButton, ReceiveMoney, PlayButton, ActionDeniedButton,
  MissionComplete, MessageBoard, RadarWarning, BoatHit, HarborSound, Seagull_1, Seagull_2, Seagull_3,
  Seagull_4, AreaDocking_1, AreaDocking_2, AreaDocking_3, AreaDocking_4, RadioVoice_1, RadioVoice_2,
  RadioVoice_3, RadioVoice_4, RadioVoice_5, RadioVoice_6, RadioVoice_7, Creak1, Creak2, Creak3, Creak4,
  WoodSnap, OceanSound, Obstacle_Explosion03, MetalImpact, MetalCreak, FloorBreak, WaterSplash,
};

template <>
struct EnumTraits<SoundNames> {
  static constexpr std::string_view names[] = {
      "PopupOpen", "PopupClose", "ButtonGenericTap", "PayButton", "ReceiveMoney", "PlayButton",
      "ActionDeniedButton", "MissionComplete", "MessageBoard", "RadarWarning", "BoatHit", "HarborSound",
      "Seagull_1", "Seagull_2", "Seagull_3", "Seagull_4", "AreaDocking_1", "AreaDocking_2", "AreaDocking_3",
      "AreaDocking_4", "RadioVoice_1", "RadioVoice_2", "RadioVoice_3", "RadioVoice_4", "RadioVoice_5",
      "RadioVoice_6", "RadioVoice_7", "Creak1", "Creak2", "Creak3", "Creak4", "WoodSnap", "OceanSound",
      "Obstacle_Explosion03", "MetalImpact", "MetalCreak", "FloorBreak", "WaterSplash",
  };
};
