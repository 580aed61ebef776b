// The download of a small file and the connection state, on Qt's network access.
#include <QApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include "bledy.h"
#include "platforma.h"
#include "pliki.h"

namespace {

// While the handler waits for the download, the windows keep painting and
// their timers run, but clicks and keys are dropped, not kept for later.
class BlokadaWejscia : public QObject {
 public:
  BlokadaWejscia() {
    // Installed on the application, so the events of every object pass through this filter first.
    qApp->installEventFilter(this);
    QApplication::setOverrideCursor(Qt::WaitCursor);
  }
  ~BlokadaWejscia() override {
    // Undoes the constructor in reverse order; one restore pairs with the one cursor set.
    QApplication::restoreOverrideCursor();
    qApp->removeEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* e) override {
    switch (e->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::Shortcut:
      case QEvent::ShortcutOverride:
      case QEvent::Wheel:
      case QEvent::ContextMenu:
      case QEvent::TouchBegin:
      case QEvent::TouchUpdate:
      case QEvent::TouchEnd:
      case QEvent::Drop:
        // Returning true drops these input events; paint, timer and all other events pass on.
        return true;
      default:
        return false;
    }
  }
};

// Replacement set by UstawSiec; null means the real implementation is used.
Siec* g_siec = nullptr;

}  // namespace

SiecQt::SiecQt(int limitCzasuMs, qint64 limitRozmiaru) : limitCzasuMs_(limitCzasuMs), limitRozmiaru_(limitRozmiaru) {}

bool SiecQt::Polaczenie() {
  // Connection is assumed when no backend with reachability loads or the backend lacks that
  // feature. Only an explicit Disconnected gives false.
  if (!QNetworkInformation::instance() &&
      !QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
    return true;
  const QNetworkInformation* ni = QNetworkInformation::instance();
  if (!ni || !ni->supports(QNetworkInformation::Feature::Reachability)) return true;
  return ni->reachability() != QNetworkInformation::Reachability::Disconnected;
}

bool SiecQt::Pobierz(const QUrl& adres, const QString& plik) {
  // Any other scheme is rejected before a request is made.
  if (adres.scheme() != QLatin1String("http") && adres.scheme() != QLatin1String("https")) return false;
  // Input stays blocked until the function returns, on every return path.
  BlokadaWejscia blokada;
  QNetworkAccessManager menedzer;
  QNetworkRequest zadanie(adres);
  // Redirects are followed, but never from https down to http; certificates
  // are checked as Qt checks them by default.
  zadanie.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
  // A cached copy is never used.
  zadanie.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  QNetworkReply* odpowiedz = menedzer.get(zadanie);

  QByteArray dane;
  bool zaDuzo = false;
  auto przerwijZaDuze = [&] {
    // The flag separates a size abort from other errors and stops the final readAll.
    zaDuzo = true;
    odpowiedz->abort();
  };
  // A declared length over the limit stops the download before its body arrives. Without that
  // header, the running total in readyRead applies instead.
  QObject::connect(odpowiedz, &QNetworkReply::metaDataChanged, odpowiedz, [&] {
    const QVariant dlugosc = odpowiedz->header(QNetworkRequest::ContentLengthHeader);
    if (dlugosc.isValid() && dlugosc.toLongLong() > limitRozmiaru_) przerwijZaDuze();
  });
  QObject::connect(odpowiedz, &QNetworkReply::readyRead, odpowiedz, [&] {
    dane += odpowiedz->readAll();
    // Example: with a limit of 1000 and chunks of 600, the second chunk brings 1200 and aborts.
    if (dane.size() > limitRozmiaru_) przerwijZaDuze();
  });
  QEventLoop petla;
  QTimer limitCzasu;
  limitCzasu.setSingleShot(true);
  // The timeout aborts the reply, which finishes it, which quits the loop.
  QObject::connect(&limitCzasu, &QTimer::timeout, odpowiedz, &QNetworkReply::abort);
  QObject::connect(odpowiedz, &QNetworkReply::finished, &petla, &QEventLoop::quit);
  limitCzasu.start(limitCzasuMs_);
  // A reply already finished has emitted finished already, so the loop would never quit.
  if (!odpowiedz->isFinished()) petla.exec();
  limitCzasu.stop();

  // Collects bytes that arrived after the last readyRead.
  if (!zaDuzo) dane += odpowiedz->readAll();
  const int status = odpowiedz->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  // A missing status reads as 0 and fails the 2xx test.
  const bool udane = odpowiedz->error() == QNetworkReply::NoError && !zaDuzo && dane.size() <= limitRozmiaru_ &&
                     status >= 200 && status < 300;
  // The reply is freed while its manager still exists.
  delete odpowiedz;
  if (!udane) return false;
  // A file is written only after a successful download; a write error becomes false.
  try {
    pliki::ZapiszPlik(plik, dane);
  } catch (const Blad&) {
    return false;
  }
  return true;
}

Siec& siec() {
  // The real network, made on the first call that needs it, with the default limits.
  static SiecQt prawdziwa;
  return g_siec ? *g_siec : prawdziwa;
}

// Passing null returns to the real network.
void UstawSiec(Siec* zastepstwo) { g_siec = zastepstwo; }
