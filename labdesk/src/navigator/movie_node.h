// TMovieNode: opens a movie of the data list in a movie frame; its default picture is the
// movie's poster frame shrunk to 32 x 32.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "node_description.h"

class TMovieNode : public TNodeDescription {
  public:
    // path = TEnvironment::startPath + the key's file name (empty without one).
    explicit TMovieNode(std::int32_t key);
    ~TMovieNode() override;
    int Activate(TNodeReference* reference) override;
    // The poster when it has one, else the picture like the base.
    void Draw(TDC& dc, const TRect& rect) override;
    void SetDefaultIcon() override;
    void SetDefaultName() override;

    const std::string& GetPath() const { return Path; }
    TDib* GetPoster() const { return Poster.get(); }

  private:
    std::unique_ptr<TDib> Poster;
    std::string Path;
};
