#pragma once
// Where the household's files and the installation's two libraries live.
//
// The household (start) directory holds the roster, results, histories and
// preferences. startDirectory() is the one rule; in order of precedence: the
// command-line option --repertoire, the directory handed over by
// setStartDirectory (the results store's Set_Rep_Dep), the environment
// variable ODRA_FAMILLE_REPERTOIRE, the settings value "Chemin" (organisation
// "KVB", application "ODRA VIDERAD"), and $XDG_DATA_HOME/odra-famille. The
// order in which the option and a directory are handed over does not matter.
//
// The two library data trees (1 children and adolescents, 2 adults) are
// read-only: <data root>/jeunesse and <data root>/adulte, where the data root
// is ODRA_FAMILLE_DONNEES when set, else share/odra-famille beside the
// folder of the executable (the same in the build tree and once installed).

#include <QString>
#include <QStringList>

namespace odra::dirs {

inline constexpr auto kStartDirectoryEnv = "ODRA_FAMILLE_REPERTOIRE";
inline constexpr auto kDataRootEnv = "ODRA_FAMILLE_DONNEES";
inline constexpr auto kSettingsOrganisation = "KVB";
inline constexpr auto kSettingsApplication = "ODRA VIDERAD";
inline constexpr auto kSettingsKey = "Chemin";

// The start directory, without a trailing separator; created when missing.
QString startDirectory();
void setStartDirectory(const QString &path);
// The directory the installation names: the environment variable, else the
// settings value; empty when neither is set.
QString installedStartDirectory();

// 1 or 2: that library's data tree; any other value: the start directory.
QString libraryDirectory(int level);
QString dataRoot();
void setDataRoot(const QString &path);

// Takes --repertoire <dir> and --donnees <dir> from the program's arguments.
void applyCommandLine(const QStringList &arguments);

// Forgets what was set, so the next call resolves everything again (tests).
void reset();

} // namespace odra::dirs
