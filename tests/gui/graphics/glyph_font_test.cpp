// The installed fonts must draw every glyph of the table themselves: font merging is off, so a
// symbol a face lacks would be a gap on the wheel, and this test fails instead.

#include <QFontInfo>
#include <QFontMetricsF>
#include <QtTest>

#include "graphics/glyphs.h"
#include "graphics/wheel_fonts.h"

using namespace quorvane::gui;

class GlyphFontTest : public QObject {
  Q_OBJECT

 private slots:
  void facesAreInstalled() {
    for (GlyphFace face : {GlyphFace::kSymbol, GlyphFace::kText}) {
      // QFontInfo reports the family actually resolved, so a face that is not installed falls back
      // to another family and this comparison fails.
      const QFont font = WheelFont(face, 20, 96);
      QCOMPARE(QFontInfo(font).family(), FamilyOf(face));
    }
  }

  void everyGlyphIsInItsFace() {
    // Each glyph must have text, and every code point in it must be drawn by its own face. The
    // failure message gives the code point in hex with at least four digits.
    for (const GlyphTableEntry& entry : GlyphTable()) {
      QVERIFY2(!entry.glyph.text.isEmpty(), qPrintable(QString::number(static_cast<int>(entry.id))));
      const QFontMetricsF metrics(WheelFont(entry.glyph.face, 20, 96));
      for (char32_t code_point : entry.glyph.text.toUcs4()) {
        QVERIFY2(metrics.inFontUcs4(code_point),
                 qPrintable(QStringLiteral("U+%1 (glyph %2) is missing from %3")
                                .arg(static_cast<uint>(code_point), 4, 16, QLatin1Char('0'))
                                .arg(static_cast<int>(entry.id))
                                .arg(FamilyOf(entry.glyph.face))));
      }
    }
  }

  void symbolsAreAstrologicalCharactersAndLabelsAreShortText() {
    for (const GlyphTableEntry& entry : GlyphTable()) {
      if (entry.glyph.face == GlyphFace::kSymbol) {
        // Symbols are counted in UCS-4 code points, so a symbol outside the basic plane passes as
        // one character. Labels are counted in UTF-16 units: at most 3, letters and digits only.
        QCOMPARE(entry.glyph.text.toUcs4().size(), qsizetype(1));
      } else {
        QVERIFY(entry.glyph.text.size() <= 3);
        for (QChar c : entry.glyph.text) QVERIFY(c.isLetterOrNumber());
      }
    }
  }

  void tableIsInIdOrder() {
    const auto& table = GlyphTable();
    // Each entry's id equals its index and the last entry is kRetrograde, so the table runs
    // without gaps from id 0 up to it.
    for (std::size_t i = 0; i < table.size(); ++i) QCOMPARE(static_cast<std::size_t>(table[i].id), i);
    QCOMPARE(table.back().id, GlyphId::kRetrograde);
  }
};

QTEST_MAIN(GlyphFontTest)
#include "glyph_font_test.moc"
