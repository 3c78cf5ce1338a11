// TAnswerEdit: the answer box of a problem window; Enter in it sends the check command to its
// parent, as the button would.
#pragma once

#include "owl/edit.h"

class TAnswerEdit : public TEdit {
  public:
    TAnswerEdit(TWindow* parent, int id, int checkId, int x, int y, int w, int h);

    void EvKeyDown(uint key, uint repeatCount, uint flags);

  private:
    int CheckId;

    DECLARE_RESPONSE_TABLE(TAnswerEdit);
};
