#pragma once

// The help window's own page, shown when a help file cannot be read.

// Shown when the help file cannot be read; %1 is its name.
inline constexpr const char* kMissingFilePage = R"(<html><body>
<h2>Hilfedatei nicht gefunden</h2>
<p>Die Hilfedatei <b>%1</b> kann nicht geöffnet werden. Sie gehört in das
Verzeichnis des Programms.</p>
</body></html>)";
