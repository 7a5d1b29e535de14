#pragma once
// The welcome screens (deliverable accueil), called by the main program
// while it starts.

namespace odra {

// Shows the splash window at once, painted, and leaves it on screen. Then
// hands the directory the installation names (dirs::installedStartDirectory:
// ODRA_FAMILLE_REPERTOIRE, else the settings value "Chemin") to the results
// store as the start directory, when there is one. The command-line option
// --repertoire wins whenever it is applied (platform/directories.h). The
// result means nothing to the caller.
int Montre_Splach();

// Closes and destroys the splash window; unless immediate, it stays two
// more seconds first. Does nothing when no splash window is up.
void Supprime_Splach(bool immediate);

// The first-advice window, unless the household asked not to see it again
// (pr_co.ini): offers the slide show that presents the program and records
// whether to show the window at the next start.
void Affichage_Premiers_Conseils();

} // namespace odra
