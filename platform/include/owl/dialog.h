// TDialog: a dialog made from a dialog resource, modal (Execute) or modeless (Create). Its
// window procedure is this layer's; the dialog manager's default handling comes after the
// response table. The controls made as its children in the program bind to the resource's
// controls of their ids when it is set up.
#pragma once

#include "owl/window.h"

class TDialog : virtual public TWindow {
  public:
    TDialog(TWindow* parent, TResId resId, TModule* module = nullptr);
    ~TDialog() override;

    // Runs the dialog modally; answers the value it was closed with. Throws TXWindow when
    // the dialog cannot be made (no such resource, a control of an unknown class).
    virtual int Execute();
    // Creates the modeless dialog. Throws TXWindow when the dialog cannot be made.
    bool Create() override;
    // CanClose, then Destroy with the value.
    void CloseWindow(int retValue = IDCANCEL) override;
    // Ends a modal dialog with the value; destroys a modeless one's window (the object stays).
    void Destroy(int retValue = IDCANCEL) override;
    void SetupWindow() override;
    // Accelerators, then the dialog manager's keyboard interface (modeless dialogs).
    bool PreProcessMsg(MSG& msg) override;
    // The dialog procedure's share of the messages: WM_INITDIALOG runs SetupWindow.
    virtual bool DialogFunction(uint message, WPARAM wParam, LPARAM lParam);
    virtual bool EvInitDialog(HWND hWndFocus);

    // Sets the caption (kept for the window when it does not exist yet).
    void SetCaption(const char* title);
    bool GetIsModal() const { return IsModal; }
    TResId GetResId() const { return ResId; }

    void CmOk();
    void CmCancel();
    void EvClose();

  protected:
    TDialog();
    void InitDialog(TWindow* parent, TResId resId, TModule* module);
    TModule* ResourceModule();

    TResId ResId;
    bool IsModal = false;

  private:
    friend INT_PTR CALLBACK OwlDialogProc(HWND, UINT, WPARAM, LPARAM);
    void Bind(HWND hwnd);
    bool CaptionSet = false;

    DECLARE_RESPONSE_TABLE(TDialog);
};

// The dialog procedure of every TDialog.
INT_PTR CALLBACK OwlDialogProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
