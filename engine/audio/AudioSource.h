#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

// A place sounds come from: one clip played, paused and stopped at will, and any number
// of overlapping one-shots. Without a clip it plays nothing. 2-D sources (spatialBlend 0)
// sound the same everywhere; 3-D ones fade with distance from the listener.
class AudioSource : public Component {
 public:
  std::string clipName;  // resource loaded at Awake, when no clip was set before
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool playOnAwake = false;
  bool mute = false;
  float spatialBlend = 0;
  float minDistance = 5;
  float maxDistance = 500;
  // 0 is the most important; when voices run short the highest numbers go unheard.
  int priority = 128;

  AudioSource();
  ~AudioSource() override;

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void OnDisable() override;

  const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
  // A new clip stops the old one; one-shots carry on.
  void SetClip(std::shared_ptr<const AudioClip> clip);
  // From the start; one-shots carry on.
  void Play();
  // The clip and every one-shot.
  void Stop();
  void Pause();
  void UnPause();
  void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);

  bool isPlaying() const { return main_.has_value() && !paused_; }
  bool isPaused() const { return main_.has_value() && paused_; }
  // Seconds into the clip that plays.
  float time() const { return main_ ? float(main_->position) : 0; }
  int oneShotsPlaying() const { return int(oneShots_.size()); }
  // Voices of the output this source holds now (the cap may leave it none).
  int voicesHeld() const;

 private:
  friend class AudioDevice;
  struct Sounding {
    std::shared_ptr<const AudioClip> clip;
    double position = 0;
    bool loop = false;
    float scale = 1;
    int voice = -1;
    bool announced = false;
  };

  void Release(Sounding& sounding);
  void StopClip();

  std::shared_ptr<const AudioClip> clip_;
  std::optional<Sounding> main_;
  bool paused_ = false;
  std::vector<Sounding> oneShots_;
};

}  // namespace engine
