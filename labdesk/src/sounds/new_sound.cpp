#include "new_sound.h"

#include <cstring>

#include "owl/module.h"
#include "wave_player.h"
#include "win/winresource.h"

TNewSound::TNewSound(long resId, TModule* module) {
    TWavePlayer& player = TWavePlayer::Instance();
    if (!player.Probe() || !module || resId <= 0 || resId > 0xFFFF) {
        return;
    }
    HRSRC found = ::FindResource(module->GetInstance(), MAKEINTRESOURCE(resId),
                                 MAKEINTRESOURCE(kSoundResourceType));
    if (!found) {
        return;
    }
    Resource = ::LoadResource(module->GetInstance(), found);
    Data = Resource ? ::LockResource(Resource) : nullptr;
    if (!Data) {
        if (Resource) {
            ::FreeResource(Resource);
            Resource = nullptr;
        }
        return;
    }
    Size = std::int32_t(::SizeofResource(module->GetInstance(), found));
    Valid = 1;
    Empty = 0;

    // Measures only. A failed parse leaves the duration of an earlier sound in the player,
    // so it counts only when this parse succeeded.
    player.EnablePlaying(false);
    Duration = player.Play(Data, 0, Size, false) == 0 ? player.GetDuration() : -1;
    player.Stop();
    player.EnablePlaying(true);
    StartOffset = 0;
}

TNewSound::TNewSound(const char* placeholderName) {
    if (!placeholderName) {
        return;
    }
    if (std::strcmp(placeholderName, "EMPTY_FOREGROUND") == 0) {
        Valid = 1;
        Empty = 1;
    } else if (std::strcmp(placeholderName, "EMPTY_BACKGROUND") == 0) {
        Valid = 1;
        Empty = 1;
        Background = 1;
    }
}

TNewSound::~TNewSound() {
    // The device may be playing from this resource: stop it before the data goes.
    TWavePlayer::Instance().Stop();
    if (Valid && !Empty && Resource) {
        ::FreeResource(Resource);
    }
}

void TNewSound::Play() {
    if (Valid && !Empty) {
        TWavePlayer::Instance().Play(Data, StartOffset, Size, false);
    }
}

void TNewSound::Stop() {
    TWavePlayer::Instance().Stop();
}
