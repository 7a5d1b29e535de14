#pragma once
// The welcome screens (deliverable accueil), called by the main program
// while it starts.

namespace odra {

// Shows the splash window at once, painted, and leaves it on screen. Then
// hands the installation directory of the settings (value "Chemin",
// organisation "KVB", application "ODRA VIDERAD") to the results store as
// the start directory, when it is set. Called first of all, before the
// command-line option --repertoire is applied, so that the option still
// wins; the environment variable ODRA_FAMILLE_REPERTOIRE also keeps its
// precedence over the settings. The result means nothing to the caller.
int Montre_Splach();

// Closes and destroys the splash window; unless immediate, it stays two
// more seconds first. Does nothing when no splash window is up.
void Supprime_Splach(bool immediate);

// The first-advice window, unless the household asked not to see it again
// (pr_co.ini): offers the slide show that presents the program and records
// whether to show the window at the next start.
void Affichage_Premiers_Conseils();

} // namespace odra
