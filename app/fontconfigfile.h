#pragma once

// The report style sets its text in Liberation Sans alone. Fontconfig, left
// to itself, reads the system's whole configuration and font list before the
// first text is measured, which took longer than the rest of a report export
// together; where the family's file is found in the usual data folders, the
// process's fontconfig is given that file and nothing else. Where it is not
// found, or where the user points fontconfig at a configuration of their
// own, fontconfig is left to find the fonts as it always does.
//
// Call before the application object that will read the fonts; true when
// fontconfig was given the file.
bool useReportFontFile();
