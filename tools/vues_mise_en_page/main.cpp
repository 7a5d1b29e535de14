// Draws the page-layout views of the adult reading-speed series: one page
// with a banner, a title, a standfirst, a key-words box, the body in two
// columns and a block set apart at the foot. Each view shows the same page
// with one part in colour; "Fond" shows it with none. Written as 24-bit BMP
// files, at two sizes ("Titre.dib" and, for small screens, "Titre6.dib").
//
//   dessine_vues <output folder>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>

namespace {

enum class Part { None, Banner, Title, Standfirst, KeyWords, Block };

constexpr int kWidth = 300;
constexpr int kHeight = 220;

// Grey lines that read as text in a rectangle.
void textLines(QPainter &p, const QRectF &area, qreal thickness, qreal gap, const QColor &colour)
{
    int n = 0;
    for (qreal y = area.top(); y + thickness <= area.bottom(); y += thickness + gap, ++n) {
        // The last line of a paragraph is shorter, every fourth line.
        const qreal width = n % 4 == 3 ? area.width() * 0.6 : area.width();
        p.fillRect(QRectF(area.left(), y, width, thickness), colour);
    }
}

void drawPage(QPainter &p, Part highlighted)
{
    const QColor ink(120, 120, 120);
    const QColor light(185, 185, 185);
    const QColor fill(255, 200, 90);
    const QPen mark(QColor(200, 30, 30), 3);

    p.fillRect(0, 0, kWidth, kHeight, QColor(225, 228, 232));
    const QRectF page(20, 6, 260, 208);
    p.fillRect(page, Qt::white);
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.drawRect(page);

    const QRectF banner(28, 12, 244, 14);
    const QRectF title(28, 32, 244, 22);
    const QRectF standfirst(28, 60, 168, 30);
    const QRectF keyWords(204, 60, 68, 66);
    const QRectF body(28, 96, 168, 84);
    const QRectF block(28, 186, 244, 22);

    auto highlight = [&](Part part, const QRectF &area) {
        if (part != highlighted)
            return;
        p.fillRect(area.adjusted(-3, -3, 3, 3), fill);
    };
    auto outline = [&](Part part, const QRectF &area) {
        if (part != highlighted)
            return;
        p.setPen(mark);
        p.setBrush(Qt::NoBrush);
        p.drawRect(area.adjusted(-3, -3, 3, 3));
    };

    highlight(Part::Banner, banner);
    highlight(Part::Title, title);
    highlight(Part::Standfirst, standfirst);
    highlight(Part::KeyWords, keyWords);
    highlight(Part::Block, block);

    // Banner: a dark strip with a light label.
    p.fillRect(banner, QColor(70, 90, 130));
    p.fillRect(QRectF(banner.left() + 6, banner.top() + 4, 70, 6), QColor(230, 230, 240));
    p.fillRect(QRectF(banner.right() - 56, banner.top() + 4, 50, 6), QColor(200, 205, 220));
    // Title: two heavy lines.
    p.fillRect(QRectF(title.left(), title.top() + 1, title.width() * 0.9, 9), QColor(30, 30, 30));
    p.fillRect(QRectF(title.left(), title.top() + 13, title.width() * 0.55, 9), QColor(30, 30, 30));
    // Standfirst: bold lines.
    textLines(p, standfirst, 4, 3, QColor(60, 60, 60));
    // Key words: a framed box with bullets.
    p.setPen(QPen(ink, 1));
    p.setBrush(QColor(240, 244, 250));
    p.drawRect(keyWords);
    for (int i = 0; i < 6; ++i) {
        const qreal y = keyWords.top() + 8 + i * 10;
        p.setBrush(ink);
        p.drawEllipse(QPointF(keyWords.left() + 7, y + 2), 2, 2);
        p.fillRect(QRectF(keyWords.left() + 13, y, 30 + (i * 7) % 20, 3), ink);
    }
    // Body: two columns.
    textLines(p, QRectF(body.left(), body.top(), 80, body.height()), 2, 3, light);
    textLines(p, QRectF(body.left() + 88, body.top(), 80, body.height()), 2, 3, light);
    textLines(p, QRectF(204, 132, 68, 48), 2, 3, light);
    // Block at the foot: a rule and small lines.
    p.setPen(QPen(ink, 1));
    p.drawLine(QPointF(block.left(), block.top()), QPointF(block.left() + 80, block.top()));
    textLines(p, block.adjusted(0, 4, 0, 0), 2, 3, ink);

    outline(Part::Banner, banner);
    outline(Part::Title, title);
    outline(Part::Standfirst, standfirst);
    outline(Part::KeyWords, keyWords);
    outline(Part::Block, block);
}

bool save(const QString &folder, const QString &name, Part part)
{
    QImage picture(kWidth, kHeight, QImage::Format_RGB32);
    {
        QPainter p(&picture);
        p.setRenderHint(QPainter::Antialiasing);
        drawPage(p, part);
    }
    const QImage full = picture.convertToFormat(QImage::Format_RGB888);
    const QImage small = picture.scaled(200, 146, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                             .convertToFormat(QImage::Format_RGB888);
    return full.save(folder + QLatin1Char('/') + name + QStringLiteral(".dib"), "BMP") &&
           small.save(folder + QLatin1Char('/') + name + QStringLiteral("6.dib"), "BMP");
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    if (app.arguments().size() != 2) {
        err << "usage\u00A0: dessine_vues <dossier>\n";
        return 2;
    }
    const QString folder = app.arguments().at(1);
    if (!QDir().mkpath(folder)) {
        err << "dessine_vues\u00A0: impossible de créer le dossier «\u00A0" << folder << "\u00A0»\n";
        return 1;
    }
    const std::pair<const char *, Part> views[] = {
        {"Fond", Part::None},         {"Bandeau", Part::Banner},   {"Titre", Part::Title},
        {"Chapo", Part::Standfirst}, {"Mcles", Part::KeyWords}, {"Bloc", Part::Block},
    };
    for (const auto &[name, part] : views) {
        if (!save(folder, QString::fromLatin1(name), part)) {
            err << "dessine_vues\u00A0: impossible d'écrire la vue «\u00A0" << name << "\u00A0» dans «\u00A0" << folder << "\u00A0»\n";
            return 1;
        }
    }
    return 0;
}
