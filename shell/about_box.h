#pragma once
// The about box ("À propos…"): the program's name and version, its
// copyright and the build, under its icon.

#include <QDialog>
#include <QString>

namespace odra {

// What the program tells of itself, as built.
struct ProgramVersion
{
    QString productName;
    QString productVersion;
    QString legalCopyright;
    QString specialBuild;
};
ProgramVersion programVersion();

// The version line: product name, the static's own text and the version,
// joined by single spaces; the static's text alone when the name or the
// version is missing.
QString versionLine(const QString &productName, const QString &staticText, const QString &productVersion);

class p1AboutDlg : public QDialog
{
    Q_OBJECT

public:
    // Control ids, also their object names.
    enum Id : int {
        kDialog = 26241,
        kVersion = 26242,
        kCopyright = 26243,
        kSpecialBuild = 26247,
        kOk = 1,
    };
    static constexpr const char *kIconName = "ICONOUT";

    explicit p1AboutDlg(QWidget *parent, const ProgramVersion &version = programVersion());

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool m_placed = false;
};

} // namespace odra
