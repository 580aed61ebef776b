#pragma once
// Where the keyboard focus goes when a panel, a chooser or a window closes.
//
// Qt hands the focus of a hidden panel on to the next control of the tab
// chain as if Tab had been pressed, and an edit that takes it so selects its
// whole text: the next key would replace it. A panel or window watched here
// gives the focus to the place the program names instead, before Qt moves it.
#include <QPointer>
#include <QWidget>
#include <functional>

// The control to take the focus, given the one that held it in the window
// below: for a panel, the one its window's focus was in when the panel was
// shown; for a window, the one the window it was opened over holds now
// (nullptr when there is none).
using CelFokusu = std::function<QWidget*(QWidget* poprzedni)>;

// The program's main window names where the keys go back to, for as long as
// `wlasciciel` lives. Without it they go back to `poprzedni`.
void UstawMiejscePracy(QObject* wlasciciel, CelFokusu cel);

// `okno` hidden while it, or a control in it, holds its window's focus:
// the focus goes to the control the program names, if it is shown and
// enabled in the same window; otherwise to the window itself, where no
// control takes the keys. A window hidden while it is the active one (or
// while none is) activates the window of the control named, which takes
// the focus there.
void OddawajFokus(QWidget* okno);

// True when `w` is shown and enabled, so that it can hold the focus.
bool MozeMiecFokus(const QWidget* w);

// Around a modal dialog: the window that was active before it is active
// again when it closes, unless another window took over meanwhile (the
// window system leaves that to the program on some desktops).
class PowrotPoDialogu {
 public:
  PowrotPoDialogu();
  ~PowrotPoDialogu();
  PowrotPoDialogu(const PowrotPoDialogu&) = delete;
  PowrotPoDialogu& operator=(const PowrotPoDialogu&) = delete;

 private:
  QPointer<QWidget> okno_;
};
