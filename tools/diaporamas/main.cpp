// dessine_diaporamas: turns the slide-show sources of data/diapo (plain UTF-8
// text) into PDF slide shows that the desktop's viewer opens.
//
// Source format, one slide after another:
//   = Title of a slide        starts a slide
//   - item                    a bulleted line
//   any other line            a paragraph (empty lines separate paragraphs)
//
// Usage: dessine_diaporamas <source.txt> <output.pdf>

#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextStream>

#include <cstdio>

namespace {

struct Slide
{
    QString title;
    // Empty lines are never stored, and each non-empty line becomes its own entry.
    QStringList lines; // "- " items and paragraphs, as written
};

// Lines are trimmed first. A line starting with "= " opens a slide, and its title is whatever
// follows. Lines before the first title, and empty lines, are dropped. Each remaining line is
// added to the last slide opened.
QList<Slide> parse(QTextStream &in)
{
    QList<Slide> slides;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.startsWith(QLatin1String("= "))) {
            slides.append({line.mid(2), {}});
        } else if (!slides.isEmpty() && !line.isEmpty()) {
            slides.last().lines.append(line);
        }
    }
    return slides;
}

// The program's frame: four coloured bands around a white page.
void drawFrame(QPainter &p, const QRect &page)
{
    // Each band is a fortieth of the page height, about 19 px on an A4 landscape page at 96 dpi
    // (794 / 40). The +1 is there because right() and bottom() are width - 1 and height - 1. The
    // left band is painted last, so it covers the corners of the top and bottom bands.
    const int band = page.height() / 40;
    p.fillRect(page, Qt::white);
    p.fillRect(QRect(page.left(), page.top(), page.width(), band), QColor(0, 0, 255));
    p.fillRect(QRect(page.right() - band + 1, page.top(), band, page.height()), QColor(0, 200, 0));
    p.fillRect(QRect(page.left(), page.bottom() - band + 1, page.width(), band), QColor(255, 0, 0));
    p.fillRect(QRect(page.left(), page.top(), band, page.height()), QColor(255, 215, 0));
}

void drawSlide(QPainter &p, const QRect &page, const Slide &slide, int number, int count)
{
    drawFrame(p, page);
    const int margin = page.width() / 14;
    QRect area = page.adjusted(margin, margin, -margin, -margin);

    QFont titleFont(QStringLiteral("Liberation Sans"));
    titleFont.setPixelSize(page.height() / 13);
    titleFont.setBold(true);
    p.setFont(titleFont);
    p.setPen(QColor(0, 0, 160));
    QRect titleBox;
    // titleBox receives the rectangle the wrapped title took up. The body starts below it, after a
    // gap of height / 18.
    p.drawText(area, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, slide.title, &titleBox);
    area.setTop(titleBox.bottom() + page.height() / 18);

    QFont body(QStringLiteral("Liberation Serif"));
    body.setPixelSize(page.height() / 22);
    p.setFont(body);
    p.setPen(Qt::black);
    const int indent = page.width() / 30;
    for (const QString &line : slide.lines) {
        const bool item = line.startsWith(QLatin1String("- "));
        QRect box = area;
        if (item) {
            // The bullet's radius is a fifth of the font size, and its centre sits 0.6 of a font
            // size below the line's top. With 36 px type (794 / 22), that gives r = 7 and a centre
            // 21 px down.
            const int r = body.pixelSize() / 5;
            const QPoint centre(area.left() + r, area.top() + body.pixelSize() * 6 / 10);
            p.setBrush(QColor(255, 0, 0));
            // The outline pen is turned off so the disc is filled only, then black is set again
            // for the text.
            p.setPen(Qt::NoPen);
            p.drawEllipse(centre, r, r);
            p.setPen(Qt::black);
            box.setLeft(area.left() + indent);
        }
        QRect used;
        p.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, item ? line.mid(2) : line, &used);
        // The next line starts half a font size below the text just drawn.
        area.setTop(used.bottom() + body.pixelSize() / 2);
    }

    QFont small(QStringLiteral("Liberation Sans"));
    small.setPixelSize(page.height() / 40);
    p.setFont(small);
    p.setPen(Qt::darkGray);
    // The page number is drawn right-aligned, lifted a thirtieth of the height above the bottom
    // edge and clear of the side margins.
    p.drawText(page.adjusted(margin, 0, -margin, -page.height() / 30), Qt::AlignRight | Qt::AlignBottom,
               QStringLiteral("ODRA pour la famille — %1 / %2").arg(number).arg(count));
}

} // namespace

int main(int argc, char **argv)
{
    // Setting the offscreen platform before QGuiApplication is built lets the tool run without a
    // display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The exit codes are 2 for a wrong command line and 1 for a source that can't be read, a
    // source with no slide, or a painting failure.
    if (argc != 3) {
        std::fprintf(stderr, "usage: dessine_diaporamas <source.txt> <output.pdf>\n");
        return 2;
    }
    QFile source(QString::fromLocal8Bit(argv[1]));
    if (!source.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    QTextStream in(&source);
    in.setEncoding(QStringConverter::Utf8);
    const QList<Slide> slides = parse(in);
    if (slides.isEmpty()) {
        std::fprintf(stderr, "%s holds no slide\n", argv[1]);
        return 1;
    }

    QPdfWriter pdf(QString::fromLocal8Bit(argv[2]));
    // With no margins, the paint rectangle is the whole page. At 96 dpi, the pixel sizes above
    // follow the page's pixel size.
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF()));
    pdf.setResolution(96);
    pdf.setTitle(slides.first().title);
    pdf.setCreator(QStringLiteral("ODRA pour la famille"));
    QPainter painter(&pdf);
    // Only the page size is used, and the slides are drawn from the origin.
    const QRect page = pdf.pageLayout().paintRectPixels(pdf.resolution());
    for (int i = 0; i < slides.size(); ++i) {
        // A new page is added before each slide except the first, so the number of pages equals
        // the number of slides.
        if (i > 0)
            pdf.newPage();
        drawSlide(painter, QRect(QPoint(0, 0), page.size()), slides[i], i + 1, int(slides.size()));
    }
    // end() reports whether the PDF was finished, and that becomes the exit status.
    return painter.end() ? 0 : 1;
}
