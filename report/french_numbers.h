#pragma once
// Numbers written the French way: a comma before the decimals and, in prose,
// a narrow no-break space between groups of three digits ("9 100", "12 345,5").

#include <QString>

namespace odra::report {

// For a reader: grouped digits, decimal comma, `decimals` digits after it.
QString frenchNumber(double value, int decimals = 0);
// For a spreadsheet cell: decimal comma, no grouping (a French spreadsheet
// reads "12345,5" as a number, not a grouped one).
QString spreadsheetNumber(double value, int decimals = 0);

} // namespace odra::report
