#include "fokus.h"

#include <QApplication>
#include <QEvent>

namespace {
QPointer<QObject> g_wlasciciel;
CelFokusu g_cel;

// `w`, or nullptr when it is a window: a window holds its own focus only when no control does.
QWidget* Kontrolka(QWidget* w) { return w && !w->isWindow() ? w : nullptr; }

// The program's place for the keys, or the control that held them before.
QWidget* Cel(QWidget* poprzedni) {
  if (g_wlasciciel && g_cel) return g_cel(poprzedni);
  return poprzedni;
}

class StraznikFokusu : public QObject {
 public:
  static constexpr const char* Nazwa = "StraznikFokusu";
  explicit StraznikFokusu(QWidget* okno) : QObject(okno), okno_(okno) {
    setObjectName(QLatin1String(Nazwa));
    okno->installEventFilter(this);
  }

  bool eventFilter(QObject* o, QEvent* e) override {
    // Only the watched widget shown or hidden itself, not with its window
    // and not by the window system (a minimised window).
    if (o != okno_ || e->spontaneous()) return false;
    if (e->type() == QEvent::ShowToParent) Zapamietaj();
    // The hide event comes before Qt moves the focus along the tab chain.
    else if (e->type() == QEvent::Hide && okno_->isHidden()) Oddaj();
    return false;
  }

 private:
  bool Wewnatrz(const QWidget* w) const { return w && okno_->isAncestorOf(w); }

  void Zapamietaj() {
    if (okno_->isWindow()) {
      QWidget* aktywne = QApplication::activeWindow();
      if (aktywne && aktywne != okno_) ponizej_ = aktywne;
      return;
    }
    QWidget* w = Kontrolka(okno_->window()->focusWidget());
    poprzedni_ = Wewnatrz(w) ? nullptr : w;
  }

  void Oddaj() {
    if (okno_->isWindow()) {
      // The user works in another window: it keeps what it has.
      QWidget* aktywne = QApplication::activeWindow();
      if (aktywne && aktywne != okno_) return;
      QWidget* w = Cel(ponizej_ ? Kontrolka(ponizej_->focusWidget()) : nullptr);
      if (!MozeMiecFokus(w) || Wewnatrz(w)) return;
      if (w->window()->focusWidget() != w) w->setFocus(Qt::OtherFocusReason);
      w->window()->activateWindow();
      return;
    }
    QWidget* okno = okno_->window();
    if (!Wewnatrz(okno->focusWidget())) return;
    QWidget* w = Cel(poprzedni_);
    if (!MozeMiecFokus(w) || Wewnatrz(w) || w->window() != okno) w = okno;
    w->setFocus(Qt::OtherFocusReason);
  }

  QWidget* okno_;
  QPointer<QWidget> poprzedni_;  // a panel's: the control its window's focus was in when it was shown
  QPointer<QWidget> ponizej_;    // a window's: the window active when it was shown
};
}  // namespace

void UstawMiejscePracy(QObject* wlasciciel, CelFokusu cel) {
  g_wlasciciel = wlasciciel;
  g_cel = std::move(cel);
}

void OddawajFokus(QWidget* okno) {
  if (!okno->findChild<QObject*>(QLatin1String(StraznikFokusu::Nazwa), Qt::FindDirectChildrenOnly))
    new StraznikFokusu(okno);
}

bool MozeMiecFokus(const QWidget* w) { return w && w->isVisible() && w->isEnabled(); }

PowrotPoDialogu::PowrotPoDialogu() : okno_(QApplication::activeWindow()) {}

PowrotPoDialogu::~PowrotPoDialogu() {
  if (MozeMiecFokus(okno_) && !QApplication::activeWindow()) okno_->activateWindow();
}
