// dessine_icone: renders the program's SVG icon into the PNG sizes of the
// hicolor theme: <out>/<n>x<n>/apps/<name>.png.

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

// Renders the SVG given as the first argument into one PNG per size under the folder given as the
// second. Returns 2 on a wrong argument count, 1 when the icon cannot be read or a file cannot be
// written, and 0 otherwise.
int main(int argc, char **argv)
{
    // Set before QGuiApplication is built so that it runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    // The program name plus exactly two arguments.
    if (args.size() != 3) {
        err << "usage\u00A0: dessine_icone ICONE.svg DOSSIER\n";
        return 2;
    }
    QSvgRenderer svg(args[1]);
    if (!svg.isValid()) {
        err << "icône illisible\u00A0: " << args[1] << '\n';
        return 1;
    }
    // completeBaseName drops only the last suffix: "a.b.svg" gives "a.b".
    const QString name = QFileInfo(args[1]).completeBaseName();
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        // The image starts uninitialised, so it is cleared to transparent before rendering.
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            svg.render(&painter, QRectF(0, 0, size, size));
        }
        // For example, folder "out" and size 48 give "out/48x48/apps".
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(args[2]).arg(size);
        const QString path = dir + QLatin1Char('/') + name + QStringLiteral(".png");
        // Stops at the first failure. Sizes already written stay on disk.
        if (!QDir().mkpath(dir) || !image.save(path)) {
            err << "impossible d'écrire " << path << '\n';
            return 1;
        }
    }
    return 0;
}
