// A movie of the topic tree.
#include "movie_node.h"

#include "data_files_list.h"
#include "labdesk_state.h"
#include "my_wwm.h"
#include "owl/dc.h"
#include "owl/gdiobjec.h"
#include "qt_decorated_fww.h"
#include "qt_poster.h"

// Opens a movie frame on activation and keeps a small copy of the movie's poster as its picture.
// The path is fixed in the constructor. SetDefaultIcon fills Poster, which Draw then prefers to
// the icon, so a node whose record supplies a loadable icon never makes a poster.
TMovieNode::TMovieNode(std::int32_t key) {
    if (DataFiles) {
        Path = DataFiles->FilePath(key);
    }
}

TMovieNode::~TMovieNode() = default;

int TMovieNode::Activate(TNodeReference* reference) {
    if (!QuickTimeReady || !ManagerClient) {
        return 0;
    }
    auto* frame = new TQTDecoratedFWW(*ManagerClient, Path.c_str(), Name.c_str(), reference);
    SetNodeFrameIcon(*frame, IDI_NODE_MOVIE);
    frame->Create();  // the desktop client owns the frame from now on
    return 0;
}

void TMovieNode::Draw(TDC& dc, const TRect& rect) {
    if (!Poster) {
        DrawIcon(dc, rect);
        return;
    }
    TScreenDC screen;
    TMemoryDC memory(screen);
    TBitmap bitmap(*Poster);
    memory.SelectObject(bitmap);
    // Centring in 34 pixels puts a 32-wide poster at left + 1, the same place as DrawIcon uses. In
    // a row 40 high it starts 4 below the top.
    dc.BitBlt(rect.left + (34 - Poster->Width()) / 2,
              rect.top + (rect.Height() - Poster->Height()) / 2, Poster->Width(), Poster->Height(),
              memory, 0, 0, SRCCOPY);
    // The bitmap is destroyed before the memory DC, so it must be deselected first.
    memory.RestoreBitmap();
}

void TMovieNode::SetDefaultIcon() {
    if (!Path.empty()) {
        TQTPoster poster(Path.c_str());
        if (TDib* frame = poster.GetPoster()) {
            // The whole poster stretched into a 32 x 32 picture.
            TScreenDC screen;
            TMemoryDC source(screen);
            TMemoryDC target(screen);
            TBitmap full(*frame);
            TBitmap small(screen, kPictureSize, kPictureSize);
            source.SelectObject(full);
            target.SelectObject(small);
            target.SetStretchBltMode(COLORONCOLOR);
            target.StretchBlt(0, 0, kPictureSize, kPictureSize, source, 0, 0, frame->Width(),
                              frame->Height(), SRCCOPY);
            // Both bitmaps leave their DCs before the small one is read into a TDib, as GDI does
            // not read the bits of a bitmap that is still selected.
            target.RestoreBitmap();
            source.RestoreBitmap();
            Poster = std::make_unique<TDib>(small);
            return;
        }
    }
    // Reached when the path is empty or the movie gives no poster.
    LoadIcon(IDI_NODE_MOVIE);
}

void TMovieNode::SetDefaultName() {
    Name = Path;
}
