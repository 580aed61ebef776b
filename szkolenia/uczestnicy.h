#pragma once
// The participant base "\Admini\uczestnik.txt": two heading lines, then one
// person a line as surname;first name;birth date;birthplace.
#include <QByteArray>
#include <QString>
#include <QStringList>

// The user edits the base in a text editor, which may save it as UTF-8, so it
// is read and added to in the encoding it has: UTF-8 when its bytes are valid
// UTF-8 and not all ASCII, Windows-1250 otherwise.
class TBazaUczestnikow {
 public:
  // Throws BladWeWy ("File not found", ...).
  static TBazaUczestnikow Czytaj(const QString& sciezka);
  // The content start-up gives a missing base.
  static QByteArray Nowa();

  // Every line, the two heading lines included; lone CR, lone LF and CR LF end a line.
  const QStringList& Linie() const { return linie_; }
  bool Utf8() const { return utf8_; }
  // The file's bytes with `linia` as a new last line ended by CR LF; a last
  // line without its line end gets one first.
  QByteArray ZDopisana(const QString& linia) const;

 private:
  QByteArray bajty_;
  bool utf8_ = false;
  QStringList linie_;
};

struct Osoba {
  QString nazwisko, imie, dataUrodzenia, miejscowosc;
  bool operator==(const Osoba&) const = default;
};

// Splits a base line at its first three ";"; further ones belong to the
// birthplace. A missing separator counts as position 0, so a line without
// all three puts the whole line into the birthplace.
Osoba RozbierzLinie(const QString& linia);
// The base line of a person, fields as typed.
QString LiniaOsoby(const Osoba& o);
// The chooser's order: by surname, then by the rest of the line, both without
// regard to case by the Polish alphabet. A line without ";" is all surname.
bool PrzedWBazie(const QString& a, const QString& b);
// True when every one of the four values occurs in the line, case-sensitive;
// an empty value occurs in no line.
bool ZawieraOsobe(const QString& linia, const Osoba& o);
