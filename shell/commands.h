#pragma once
// The commands of the main window: menu items, tool-bar buttons and
// accelerators, and the ones other windows post to the work area.

namespace odra::command {

inline constexpr int kTraining = 43;
inline constexpr int kHistory = 49;
inline constexpr int kFreeChoice = 45;
inline constexpr int kSlideShow = 50;
inline constexpr int kFollowUp = 58;

inline constexpr int kEnrol = 71;
inline constexpr int kViewLearner = 107;
inline constexpr int kDeleteLearners = 108;
inline constexpr int kBackupSchedule = 101;
inline constexpr int kRepair = 102;
inline constexpr int kQuit = 42;
inline constexpr int kExitBackup = 21115; // the exit backup check, without closing

inline constexpr int kMakerPresentation = 23013;
inline constexpr int kForum = 11844;
inline constexpr int kWebPages = 11842;
inline constexpr int kManagementHelp = 23007;
inline constexpr int kTrainingHelp = 23008;
inline constexpr int kFreeChoiceHelp = 23009;
inline constexpr int kHistoryHelp = 23010;
inline constexpr int kSeriesAHelp = 23000; // to kSeriesTHelp, in the order A B C D E F T
inline constexpr int kSeriesTHelp = 23006;
inline constexpr int kSeriesTAdultHelp = 23012;
inline constexpr int kCredits = 23011;
inline constexpr int kReadingHelp = 6350;
inline constexpr int kHelpingHelp = 11845;
inline constexpr int kHelpOnHelp = 24345;
inline constexpr int kAbout = 24346;

} // namespace odra::command
