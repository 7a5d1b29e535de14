#include "platform/widgets/fonts.h"

#include "platform/environment.h"
#include "platform/paths.h"
#include "platform/texts.h"

#include <QFontDatabase>

namespace odra {

namespace {

int &installedFont()
{
    static int id = -1;
    return id;
}

} // namespace

bool installSilhouetteFont()
{
    // A new installation replaces the previous one, so a font file changed
    // or removed since is not silently kept.
    int &installed = installedFont();
    if (installed != -1) {
        QFontDatabase::removeApplicationFont(installed);
        installed = -1;
    }

    const std::optional<QByteArray> data = env().files().readAll(paths::silhouetteFont());
    if (data && !data->isEmpty()) {
        const int id = QFontDatabase::addApplicationFontFromData(*data);
        if (id != -1 && QFontDatabase::applicationFontFamilies(id).contains(QLatin1String(kSilhouetteFamily))) {
            installed = id;
            return true;
        }
        // Some other font under our file name: not the silhouettes.
        if (id != -1)
            QFontDatabase::removeApplicationFont(id);
    }

    Message message;
    message.text = texts::text(texts::Id::SilhouetteFontMissing);
    message.icon = Icon::Stop;
    env().prompts().show(message);
    return false;
}

namespace {

QFont fontOf(const QString &family, const QString &sameMetrics, int points, bool bold)
{
    QFont font;
    font.setFamilies({family, sameMetrics});
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

} // namespace

QFont serifFont(int points, bool bold)
{
    return fontOf(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"), points, bold);
}

QFont sansFont(int points, bool bold)
{
    return fontOf(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), points, bold);
}

} // namespace odra
