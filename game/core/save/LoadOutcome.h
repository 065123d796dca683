#pragma once

// Which copy a load used, so the progress store can log it and write a sound file again.
enum class LoadSource {
  FromMain,    // the file itself
  FromBackup,  // the file was missing or damaged; its ".bak" copy was used
  Fresh,       // nothing usable: the caller starts from a fresh record
};

struct LoadOutcome {
  LoadSource source = LoadSource::Fresh;
  bool repaired = false;  // the save checks changed values; the record should be saved again
};
