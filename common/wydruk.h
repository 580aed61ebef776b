#pragma once
// The layout grid of every printed page: a unit of 1/25 inch, a whole
// number of printer dots, counted from the top-left corner of the printable
// area. The routines draw on drukarka(); pages and the end of the document
// belong to the callers.
#include <QString>
#include <QStringList>
#include <cstdint>

// Set by UstawDrukarke at the start of each document.
extern std::int32_t PunktyNaMmX;   // printer dots per unit, horizontally
extern std::int32_t PunktyNaMmY;   // printer dots per unit, vertically
extern std::int32_t PunktyNaCalY;  // vertical dots per inch, for font heights

// Reads the printer's resolution; once per document, after it has begun.
void UstawDrukarke();
// The rectangle from (x, y) to (x + szerokosc, y + wysokosc), filled white.
void RysujProstokat(std::int32_t x, std::int32_t y, std::int32_t szerokosc, std::int32_t wysokosc);
// Face name (an empty one keeps the face) and size in points.
void UstawCzcionke(const QString& nazwa_czcionki, std::int32_t rozmiar);
// One line with the top-left corner of its character cells at (x, y).
void PiszTekst(std::int32_t x, std::int32_t y, const QString& tekst);
// `tekst` as lines that, written at grid position x in the current font, end
// inside the printable area: broken after the blanks between words, a word
// wider than the room by characters. The blanks at a break stay at the end
// of their line, so the lines joined are the text. Without any room at x the
// text stays one line. Each line measures about its own length, so a long
// paragraph costs in proportion to its length.
QStringList LinieDoKrawedzi(std::int32_t x, const QString& tekst);
// 1: bold alone; 0: plain; other values change nothing.
void Pogrubienie(std::uint8_t wlacz);
// Paper orientation; only while no document is being printed.
void UstawPoziomo();
void UstawPionowo();
