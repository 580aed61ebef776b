#include "memo_pliki.h"

#include <QDir>
#include <QTextDocument>

#include "bledy.h"
#include "pliki.h"

QString TekstMemo(const QPlainTextEdit* memo) {
  QString t = memo->document()->toRawText();
  t.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  t.replace(QChar::LineSeparator, QLatin1Char('\n'));
  return t;
}

QStringList LinieMemo(const QPlainTextEdit* memo) {
  QStringList linie = TekstMemo(memo).split(QLatin1Char('\n'));
  if (linie.last().isEmpty()) linie.removeLast();
  return linie;
}

namespace memo {

void Czytaj(QPlainTextEdit* memo, const QString& sciezka) {
  QString t;
  try {
    t = pliki::CzytajTekst(sciezka);
  } catch (const BladWeWy& b) {
    throw Blad(QStringLiteral("Cannot open file \"%1\". %2").arg(QDir::toNativeSeparators(sciezka), b.komunikat()));
  }
  memo->setPlainText(t);
}

void ZapiszTekst(const QString& tekst, const QString& sciezka) {
  try {
    pliki::ZapiszTekst(sciezka, tekst);
  } catch (const BladWeWy& b) {
    throw Blad(QStringLiteral("Cannot create file \"%1\". %2").arg(QDir::toNativeSeparators(sciezka), b.komunikat()));
  }
}

void Zapisz(const QPlainTextEdit* memo, const QString& sciezka) { ZapiszTekst(TekstMemo(memo), sciezka); }

}  // namespace memo
