#pragma once

// Built-in pages of the help window.

// "WinHelp.hlp": how to use the help window.
inline constexpr const char* kUsingHelpPage = R"(<html><body>
<h2>Hilfe benutzen</h2>
<p>Das Hilfefenster zeigt die Hilfethemen von Kryvox. Es öffnet sich beim
gewählten Thema, wenn Sie in einem Dialog die Taste F1 drücken oder im Menü
&quot;F1=Hilfe&quot; ein Thema wählen.</p>
<ul>
<li><b>Blättern:</b> mit der Bildlaufleiste, dem Mausrad oder den Tasten
Bild auf und Bild ab.</li>
<li><b>Querverweise:</b> ein unterstrichener Text führt zu einem anderen
Thema; klicken Sie ihn an.</li>
<li><b>Inhalt:</b> die Schaltfläche &quot;Inhalt&quot; springt an den Anfang der
Hilfedatei mit dem Inhaltsverzeichnis.</li>
<li><b>Zurück:</b> die Schaltfläche &quot;Zurück&quot; kehrt zum zuletzt
gezeigten Thema zurück.</li>
<li><b>Schließen:</b> die Schaltfläche &quot;Schließen&quot; oder Alt+F4 schließt
das Hilfefenster. Beim Beenden von Kryvox schließt es sich von selbst.</li>
</ul>
</body></html>)";

// Shown when the help file cannot be read; %1 is its name.
inline constexpr const char* kMissingFilePage = R"(<html><body>
<h2>Hilfedatei nicht gefunden</h2>
<p>Die Hilfedatei <b>%1</b> kann nicht geöffnet werden. Sie gehört in das
Verzeichnis des Programms.</p>
</body></html>)";
