// Renders the help and information documents of the program folder from their HTML sources to
// A4 PDF: a title page with the contents, then the text under a running head, with page numbers.
//
// The sources are plain handwritten HTML; what they cannot say for themselves is done here:
// the numbering of the sections, the contents with their pages, page breaks that keep a heading
// with its text and a table or a short paragraph whole, and the pictures of the judgements,
// taken from the program folder so that the guide shows what the sheet shows.
//
// Usage: make_guides STYLE.css PICTURES_FOLDER LANG SOURCE.html OUTPUT.pdf [LANG SOURCE OUTPUT]...
// LANG is fr or en; PICTURES_FOLDER is the program folder's "Images".
#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <vector>

namespace {

// The writer's unit: 300 dots an inch places text finely and keeps the pictures of the sheets,
// drawn for a screen, at a readable size.
constexpr int kDpi = 300;

double Millimetres(double mm) {
  return mm * kDpi / 25.4;
}

struct Words {
  QString page;      // "Page %1 sur %2"
  QString contents;  // heading of the contents
};

Words WordsOf(const QString& language) {
  if (language == QLatin1String("en")) return {QStringLiteral("Page %1 of %2"), "Contents"};
  return {QStringLiteral("Page %1 sur %2"), QStringLiteral("Sommaire")};
}

QString ReadText(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

QString PlainText(QString html) {
  html.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
  QTextDocument decoder;
  decoder.setHtml(html);
  return decoder.toPlainText().simplified();
}

const QRegularExpression& HeadingTags() {
  static const QRegularExpression tags(QStringLiteral("<h([1-3])([^>]*)>(.*?)</h\\1>"),
                                       QRegularExpression::DotMatchesEverythingOption);
  return tags;
}

// The source's sections: h1 is the title, h2 and h3 are numbered.
struct Heading {
  int level;
  QString number;  // "2." or "2.3"; empty for the title
  QString text;    // the source's own words
};

std::vector<Heading> Headings(const QString& html) {
  std::vector<Heading> all;
  int section = 0, subsection = 0;
  for (auto it = HeadingTags().globalMatch(html); it.hasNext();) {
    const auto m = it.next();
    Heading h{m.captured(1).toInt(), QString(), m.captured(3)};
    if (h.level == 2) {
      h.number = QString::number(++section) + QStringLiteral(".");
      subsection = 0;
    } else if (h.level == 3) {
      h.number = QString::number(section) + QStringLiteral(".") + QString::number(++subsection);
    }
    all.push_back(h);
  }
  return all;
}

// A page break asked for on a <pre> would come before each of its lines: the text goes in a
// table of one cell, which is kept whole as any table.
QString FramePreTexts(QString html) {
  html.replace(QStringLiteral("<pre>"),
               QStringLiteral("<table class=\"pre\" width=\"100%\" cellspacing=\"0\" "
                              "cellpadding=\"4\"><tr><td><pre>"));
  html.replace(QStringLiteral("</pre>"), QStringLiteral("</pre></td></tr></table>"));
  return html;
}

// ---- Page breaks ----
//
// The laid-out document is read from the top for the first thing that a page boundary spoils;
// a page break before it (or before the heading it belongs to) mends it and moves everything
// below, so the search starts again from the top until nothing is spoilt. Breaks only push text
// down, so this ends.

class Pages {
 public:
  Pages(QTextDocument& doc, double height) : doc_(doc), height_(height) {}

  int Of(double y) const { return static_cast<int>(std::floor((y + 1) / height_)); }
  int OfLine(const QTextBlock& b, int line) const { return Of(Top(b, line)); }
  double Top(const QTextBlock& b, int line) const {
    return b.layout()->position().y() + b.layout()->lineAt(line).y();
  }
  // Room left on the page below the top of the line.
  double Room(const QTextBlock& b, int line) const {
    return (OfLine(b, line) + 1) * height_ - Top(b, line);
  }
  double height() const { return height_; }

  // Lays out the document and mends its first fault; false when there was none.
  bool MendFirstFault();

 private:
  // False when the break was there already: what it could not mend, nothing will.
  static bool BreakBefore(const QTextBlock& b) {
    if (b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) return false;
    QTextBlockFormat format;
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    QTextCursor(b).mergeBlockFormat(format);
    return true;
  }
  static bool BreakBefore(QTextFrame* frame) {
    QTextFrameFormat format = frame->frameFormat();
    if (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) return false;
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    frame->setFrameFormat(format);
    return true;
  }

  QTextDocument& doc_;
  double height_;
};

bool Pages::MendFirstFault() {
  QAbstractTextDocumentLayout* layout = doc_.documentLayout();
  layout->documentSize();  // lays the whole document out

  // The headings that open the current section, with no text after them yet: what must move
  // with whatever comes first below them.
  std::vector<QTextBlock> headings;
  int linesBelowHeadings = 0;
  // Before the fault, or before its headings when at most a line separates them.
  const auto breakBefore = [&](const std::function<bool()>& alone) {
    if (!headings.empty() && linesBelowHeadings <= 1) return BreakBefore(headings.front());
    return alone();
  };

  for (auto it = doc_.rootFrame()->begin(); !it.atEnd(); ++it) {
    if (QTextFrame* frame = it.currentFrame()) {
      const QRectF r = layout->frameBoundingRect(frame);
      const bool cut = Of(r.top()) != Of(r.bottom() - 2);
      if (cut && r.height() < height_ / 2 && breakBefore([frame] { return BreakBefore(frame); })) {
        return true;
      }
      headings.clear();
      continue;
    }
    const QTextBlock b = it.currentBlock();
    const int lines = b.layout()->lineCount();
    if (lines == 0) continue;
    if (b.blockFormat().headingLevel() != 0) {
      // A heading low on its page would end it with a line or two of its section.
      if ((OfLine(b, 0) != OfLine(b, lines - 1) || Room(b, 0) < 0.18 * height_) &&
          breakBefore([b] { return BreakBefore(b); })) {
        return true;
      }
      if (linesBelowHeadings > 0) headings.clear();
      headings.push_back(b);
      linesBelowHeadings = 0;
      continue;
    }
    if (!headings.empty() && linesBelowHeadings == 0 &&
        OfLine(b, 0) != OfLine(headings.back(), 0) && BreakBefore(headings.front())) {
      return true;
    }
    // A paragraph of a few lines is not cut so that one line stands alone.
    for (int line = 1; line < lines; ++line) {
      if (OfLine(b, line) == OfLine(b, line - 1)) continue;
      if ((line == 1 || line == lines - 1) && lines <= 6 &&
          breakBefore([b] { return BreakBefore(b); })) {
        return true;
      }
    }
    linesBelowHeadings += lines;
  }
  return false;
}

// ---- One guide ----

class Guide {
 public:
  Guide(QString source, QString style, QString language, QString pictures)
      : source_(FramePreTexts(std::move(source))),
        style_(std::move(style)),
        words_(WordsOf(language)),
        pictures_(std::move(pictures)),
        headings_(Headings(source_)) {
    FindPictures();
  }

  bool Render(const QString& output);

 private:
  QString Html() const;
  void FindPictures();
  void FillContents(QTextDocument& doc, const Pages& pages) const;
  QString Title() const;

  QString source_;
  QString style_;
  Words words_;
  QString pictures_;
  std::vector<Heading> headings_;
  std::map<QString, QImage> found_;
  int depth_ = 2;
};

QString Guide::Title() const {
  static const QRegularExpression title(QStringLiteral("<title>(.*?)</title>"),
                                        QRegularExpression::DotMatchesEverythingOption);
  return PlainText(title.match(source_).captured(1));
}

// The source with its headings numbered, and the contents in place of the mark <!--contents-->
// (the sections) or <!--contents 3--> (the subsections too). The pages of the contents are
// "00" until the layout is settled: two digits hold the place of any page number, so that
// filling them in moves nothing.
QString Guide::Html() const {
  QString contents = QStringLiteral(
                         "<p class=\"contents-title\">%1</p>"
                         "<table class=\"contents\" width=\"100%\" cellspacing=\"0\">")
                         .arg(words_.contents);
  for (const Heading& h : headings_) {
    if (h.level < 2 || h.level > depth_) continue;
    const QString kind = h.level == 2 ? "section" : "subsection";
    contents += QStringLiteral(
                    "<tr><td class=\"%1\" width=\"8%\">%2</td><td class=\"%1\">%3</td>"
                    "<td class=\"page\" width=\"8%\" align=\"right\">00</td></tr>")
                    .arg(kind, h.number, PlainText(h.text));
  }
  contents += QStringLiteral("</table>");

  QString html;
  qsizetype from = 0;
  size_t index = 0;
  for (auto it = HeadingTags().globalMatch(source_); it.hasNext(); ++index) {
    const auto m = it.next();
    const Heading& h = headings_[index];
    const QString number = h.number.isEmpty() ? QString() : h.number + QStringLiteral("&#8195;");
    html += source_.mid(from, m.capturedStart() - from);
    html += QStringLiteral("<h%1%2>%3%4</h%1>").arg(h.level).arg(m.captured(2), number, h.text);
    from = m.capturedEnd();
  }
  html += source_.mid(from);
  html.replace(QRegularExpression(QStringLiteral("<!--contents( 3)?-->")), contents);
  return html;
}

// The pictures the source names (`<img src="GoodMove.bmp">`) come from the program folder, the
// larger set first. A picture that is not there is left out of the source; its row keeps its
// words.
void Guide::FindPictures() {
  depth_ = source_.contains(QStringLiteral("<!--contents 3-->")) ? 3 : 2;
  static const QRegularExpression image(QStringLiteral("<img[^>]*src=\"([^\"]+)\"[^>]*>"));
  QStringList missing;
  for (auto it = image.globalMatch(source_); it.hasNext();) {
    const QString name = it.next().captured(1);
    QImage picture;
    for (const char* screen : {"SXGA", "XGA"}) {
      if (picture.load(QDir(pictures_).filePath(QString::fromLatin1(screen) + "/" + name))) break;
    }
    if (picture.isNull()) {
      missing << name;
    } else {
      found_[name] = picture;
    }
  }
  for (const QString& name : missing) {
    source_.remove(QRegularExpression(
        QStringLiteral("<img[^>]*src=\"%1\"[^>]*>").arg(QRegularExpression::escape(name))));
    std::fprintf(stderr, "make_guides: no picture %s, left out\n", qPrintable(name));
  }
}

// The contents are the first table; its rows follow the numbered headings.
void Guide::FillContents(QTextDocument& doc, const Pages& pages) const {
  std::vector<int> numbers;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    const int level = b.blockFormat().headingLevel();
    if (level >= 2 && level <= depth_) numbers.push_back(pages.OfLine(b, 0) + 1);
  }
  QTextTable* contents = nullptr;
  for (auto it = doc.rootFrame()->begin(); !it.atEnd() && contents == nullptr; ++it) {
    contents = qobject_cast<QTextTable*>(it.currentFrame());
  }
  if (contents == nullptr) return;
  for (int row = 0; row < contents->rows() && row < static_cast<int>(numbers.size()); ++row) {
    const QTextTableCell cell = contents->cellAt(row, 2);
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    cursor.insertText(QString::number(numbers[row]));
  }
}

// The writer stamps the time of the run into the file, and two builds of the same sources would
// differ by it. The stamp is blanked in place (offsets in the file stay valid), or set to
// SOURCE_DATE_EPOCH when the build gives one.
void FixCreationDate(QByteArray& pdf) {
  const QByteArray key = "/CreationDate (D:";
  const qsizetype start = pdf.indexOf(key);
  const qsizetype end = start < 0 ? -1 : pdf.indexOf(')', start);
  if (end < 0) return;
  const qsizetype length = end + 1 - start;
  QByteArray replacement(length, ' ');
  bool epochOk = false;
  const qint64 epoch = qEnvironmentVariable("SOURCE_DATE_EPOCH").toLongLong(&epochOk);
  if (epochOk) {
    const QByteArray entry = key +
                             QDateTime::fromSecsSinceEpoch(epoch, Qt::UTC)
                                 .toString(QStringLiteral("yyyyMMddhhmmss"))
                                 .toLatin1() +
                             "Z)";
    if (entry.size() == length) replacement = entry;
  }
  pdf.replace(start, length, replacement);
}

bool Guide::Render(const QString& output) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter writer(&buffer);
  writer.setResolution(kDpi);
  writer.setPageSize(QPageSize(QPageSize::A4));
  writer.setPageMargins(QMarginsF(0, 0, 0, 0));
  const QString title = Title();
  writer.setTitle(title);
  writer.setCreator(QStringLiteral("Karvelto"));

  const QRectF page(0, 0, writer.width(), writer.height());
  const QRectF body(Millimetres(22), Millimetres(24), page.width() - Millimetres(44),
                    page.height() - Millimetres(24 + 22));

  QTextDocument doc;
  doc.documentLayout()->setPaintDevice(&writer);
  doc.setDocumentMargin(0);
  doc.setPageSize(body.size());
  doc.setDefaultStyleSheet(style_);
  QFont serif(QStringLiteral("Liberation Serif"));
  serif.setPointSizeF(11);
  doc.setDefaultFont(serif);
  for (const auto& [name, picture] : found_) {
    doc.addResource(QTextDocument::ImageResource, QUrl(name), picture);
  }
  doc.setHtml(Html());

  Pages pages(doc, body.height());
  int mended = 0;
  while (pages.MendFirstFault()) {
    if (++mended > 200) {
      std::fprintf(stderr, "make_guides: %s: the layout does not settle\n", qPrintable(output));
      return false;
    }
  }
  FillContents(doc, pages);

  const int count = doc.pageCount();
  QFont small(QStringLiteral("Liberation Sans"));
  small.setPointSizeF(8.5);
  const QColor teal(0x00, 0x80, 0x80);
  const QColor grey(0x55, 0x5f, 0x5f);

  QPainter painter(&writer);
  for (int p = 0; p < count; ++p) {
    if (p > 0) writer.newPage();
    if (p == 0) {
      // The title page carries the colour of the sheets' hand panels, top and bottom.
      painter.fillRect(QRectF(0, 0, page.width(), Millimetres(9)), teal);
      painter.fillRect(QRectF(0, page.height() - Millimetres(5), page.width(), Millimetres(5)),
                       teal);
    }
    painter.save();
    painter.translate(body.topLeft());
    painter.translate(0, -p * body.height());
    doc.drawContents(&painter, QRectF(0, p * body.height(), body.width(), body.height()));
    painter.restore();
    if (p == 0) continue;

    painter.setFont(small);
    painter.setPen(grey);
    const QRectF head(body.left(), Millimetres(9), body.width(), Millimetres(6));
    painter.drawText(head, Qt::AlignLeft | Qt::AlignBottom, title);
    painter.drawText(head, Qt::AlignRight | Qt::AlignBottom, QStringLiteral("Karvelto"));
    painter.setPen(QPen(teal, Millimetres(0.25)));
    painter.drawLine(QPointF(body.left(), head.bottom() + Millimetres(1.5)),
                     QPointF(body.right(), head.bottom() + Millimetres(1.5)));
    painter.setPen(grey);
    painter.drawText(
        QRectF(body.left(), page.height() - Millimetres(16), body.width(), Millimetres(6)),
        Qt::AlignHCenter | Qt::AlignVCenter, words_.page.arg(p + 1).arg(count));
  }
  painter.end();

  QByteArray pdf = buffer.data();
  FixCreationDate(pdf);
  QSaveFile file(output);
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(pdf);
  return file.commit();
}

}  // namespace

int main(int argc, char** argv) {
  // The writer keeps its fonts in hashes; with a seed drawn at each run they would come out in
  // a different order, and the file with them.
  QHashSeed::setDeterministicGlobalSeed();
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments().mid(1);
  if (args.size() < 5 || (args.size() - 2) % 3 != 0) {
    std::fprintf(stderr,
                 "usage: make_guides STYLE.css PICTURES_FOLDER LANG SOURCE.html OUTPUT.pdf ...\n");
    return 2;
  }
  // Without these faces the guides would come out in whatever the machine has.
  const QStringList families = QFontDatabase::families();
  for (const char* family : {"Liberation Serif", "Liberation Sans", "Liberation Mono"}) {
    if (!families.contains(QString::fromLatin1(family)))
      std::fprintf(stderr, "make_guides: font %s is missing (fonts-liberation2)\n", family);
  }
  const QString style = ReadText(args[0]);
  bool ok = true;
  for (qsizetype i = 2; i + 2 < args.size(); i += 3) {
    const QString source = ReadText(args[i + 1]);
    if (source.isEmpty()) {
      std::fprintf(stderr, "make_guides: cannot read %s\n", qPrintable(args[i + 1]));
      ok = false;
      continue;
    }
    QDir().mkpath(QFileInfo(args[i + 2]).absolutePath());
    Guide guide(source, style, args[i], args[1]);
    if (!guide.Render(args[i + 2])) {
      std::fprintf(stderr, "make_guides: cannot write %s\n", qPrintable(args[i + 2]));
      ok = false;
    }
  }
  return ok ? 0 : 1;
}
