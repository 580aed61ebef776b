/*
 * Reads a plain-text box's content as one string or as lines, and loads or saves it through the
 * pliki helpers, turning their I/O errors into Blad with the file name. TekstMemo underlies
 * LinieTekstuMemo and Zapisz; LinieMemo lays out each paragraph itself to find where the box wraps
 * it.
 */
#include "memo_pliki.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include "bledy.h"
#include "pliki.h"

QString TekstMemo(const QPlainTextEdit* memo) {
  // Raw text keeps no-break spaces; the block and line separators it holds become "\n" below.
  QString t = memo->document()->toRawText();
  t.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  t.replace(QChar::LineSeparator, QLatin1Char('\n'));
  return t;
}

QStringList LinieTekstuMemo(const QPlainTextEdit* memo) {
  QStringList linie = TekstMemo(memo).split(QLatin1Char('\n'));
  // Split gives at least one element, so last() always has one; an empty box ends with no lines.
  if (linie.last().isEmpty()) linie.removeLast();
  return linie;
}

QStringList LinieMemo(const QPlainTextEdit* memo) {
  if (memo->lineWrapMode() == QPlainTextEdit::NoWrap) return LinieTekstuMemo(memo);
  // The width the memo lays its text out in: its viewport, which a hidden
  // memo has not placed yet.
  int szerokosc = memo->viewport()->width();
  // A hidden box takes its frame off both sides, and the vertical bar only when its policy always
  // shows it.
  if (!memo->isVisible()) {
    szerokosc = memo->width() - 2 * memo->frameWidth();
    if (memo->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn)
      szerokosc -= memo->verticalScrollBar()->sizeHint().width();
  }
  const QTextDocument* dokument = memo->document();
  const qreal miejsce = szerokosc - 2 * dokument->documentMargin();
  QStringList linie;
  for (QTextBlock b = dokument->begin(); b.isValid(); b = b.next()) {
    const QString tekst = b.text();
    // An empty paragraph counts as a line unless it is the last block, which a final line break
    // leaves.
    if (tekst.isEmpty()) {
      if (b.next().isValid()) linie << QString();
      continue;
    }
    QTextLayout uklad(tekst, dokument->defaultFont());
    uklad.setTextOption(dokument->defaultTextOption());
    uklad.beginLayout();
    for (QTextLine l = uklad.createLine(); l.isValid(); l = uklad.createLine()) {
      // Each line gets the width less both document margins, so the breaks fall where the box
      // wraps with its default font and options.
      l.setLeadingIncluded(true);
      l.setLineWidth(miejsce);
    }
    uklad.endLayout();
    for (int i = 0; i < uklad.lineCount(); ++i) {
      const QTextLine l = uklad.lineAt(i);
      linie << tekst.mid(l.textStart(), l.textLength());
    }
  }
  return linie;
}

namespace memo {

void Czytaj(QPlainTextEdit* memo, const QString& sciezka) {
  QString t;
  try {
    t = pliki::CzytajTekst(sciezka);
  } catch (const BladWeWy& b) {
    throw Blad(QStringLiteral("Cannot open file \"%1\". %2").arg(pliki::DoPokazania(sciezka), b.komunikat()));
  }
  memo->setPlainText(t);
}

void ZapiszTekst(const QString& tekst, const QString& sciezka) {
  try {
    pliki::ZapiszTekst(sciezka, tekst);
  } catch (const BladWeWy& b) {
    throw Blad(QStringLiteral("Cannot create file \"%1\". %2").arg(pliki::DoPokazania(sciezka), b.komunikat()));
  }
}

void Zapisz(const QPlainTextEdit* memo, const QString& sciezka) { ZapiszTekst(TekstMemo(memo), sciezka); }

}  // namespace memo
