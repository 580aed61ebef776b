#pragma once
// Where the keyboard goes when a panel, a chooser or a window opens and closes.
//
// Panels and choosers lie over the controls of their window without being
// modal: the keys would stay in a control the user no longer sees, and Tab
// would walk into the covered ones. When one closes, Qt hands its focus on
// along the tab chain, and an edit that takes it so selects its whole text.
// The panels and windows watched here take the keys when they open and give
// them back, when they close, to the control the user was typing in.
#include <QPointer>
#include <QWidget>

// `okno` is a panel or chooser (a child widget) or a window of its own.
// A panel that opens takes the keys, also beneath a panel that stays above
// it: into `wejscie`, else into its first control that Tab reaches, counting
// only controls no open panel covers (a radio group on its checked button);
// else into itself, where keys do nothing. Entered again, it prefers the
// control the keys were last in.
// Its way back is the control that held the keys as it opened, replaced by
// each control outside every open panel the keys move to while it is open.
// When it hides with the keys inside, they go to that way back when it is
// shown and uncovered; else, when that lies in a panel still open, into
// that panel as on its opening; else, when it lies in a panel closed since,
// by that panel's way back, and so on; else into the open panel that opened
// last; else to the window's own place (`UstawMiejsceDomyslne`), or the
// window itself. A window that closes leaves the window beneath with the keys
// where they are in it, when no panel covers that control; else in the open
// panel they are in; else it goes by its way back. The keys go back moving no
// cursor and selecting no text.
void OddawajFokus(QWidget* okno, QWidget* wejscie = nullptr);

// Shows the watched `panel`; when it is open already, it takes the keys as
// its opening does (a chooser opened again from a control beside it).
void PokazPanel(QWidget* panel);

// Where the keys go in `okno` when nothing else takes them: `kontrolka`
// (nullptr: the window itself).
void UstawMiejsceDomyslne(QWidget* okno, QWidget* kontrolka);

// The next hide of the watched `panel` leaves the keys with its window: the
// key that closed it was a choice, and the keys after it belong to no control.
void KlawiszeDoOkna(QWidget* panel);

// For a window's focusNextPrevChild: while a watched panel is open, Tab and
// Shift+Tab stay among the controls of the panel the keys are in and never
// land on a control an open panel covers. False when no panel is open, so
// that the window's own tab order applies.
bool TabPodPanelami(QWidget* okno, bool dalej);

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
