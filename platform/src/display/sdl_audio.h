// Wave output through SDL audio.
#pragma once

namespace platform::display {

// Makes wave output play through SDL audio from now on (the silent device stands in when SDL
// has no audio device).
void InstallSdlAudio();

}  // namespace platform::display
