// TQTPoster: a movie's poster frame as a device-independent bitmap.
#pragma once

#include <memory>

#include "owl/gdiobjec.h"

class TQTPoster {
  public:
    // No poster when the movie cannot be opened or read (or the toolbox is not started).
    explicit TQTPoster(const char* moviePath);
    ~TQTPoster();
    TQTPoster(const TQTPoster&) = delete;
    TQTPoster& operator=(const TQTPoster&) = delete;

    TDib* GetPoster() const { return Poster.get(); }

  private:
    std::unique_ptr<TDib> Poster;
};
