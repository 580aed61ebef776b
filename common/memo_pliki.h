#pragma once
// A multi-line text box loaded from or saved to a text file whole, as the
// class library's list of lines does: failures carry its file error texts.
#include <QPlainTextEdit>
#include <QString>
#include <QStringList>

// The box's exact text: no-break spaces and every other character kept,
// lines joined by "\n" (Qt's plain-text export turns U+00A0 into a blank).
QString TekstMemo(const QPlainTextEdit* memo);
// The lines as typed, whatever the box's wrapping: its text split at the line
// breaks; a final line break opens no further line.
QStringList LinieTekstuMemo(const QPlainTextEdit* memo);
// The lines the box shows: a box that wraps breaks each paragraph where it
// wraps it at its width and font; a final line break opens no further line,
// so "a\nb\n" is two lines and an empty box none.
QStringList LinieMemo(const QPlainTextEdit* memo);

namespace memo {
// Replaces the box's text with the file's; throws Blad "Cannot open file ...".
void Czytaj(QPlainTextEdit* memo, const QString& sciezka);
// The whole text in Windows-1250, CR LF between lines; throws Blad "Cannot create file ...".
void Zapisz(const QPlainTextEdit* memo, const QString& sciezka);
// The same for a text not held in a box.
void ZapiszTekst(const QString& tekst, const QString& sciezka);
}  // namespace memo
