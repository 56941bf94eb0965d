<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Install strings</name>
    <message>
        <source>Kopieren von  %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es wird folgende Datei kopiert ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plattenplatz reicht für vollständige Installation nicht aus. Beenden Sie die Installation und löschen Sie einige Dateien um diesen Platz zu erhöhen !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kann die Datei KVX32G.INF nicht finden; Stellen Sie sicher', daß sich diese Datei im Path befindet !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zu wenig Speicher für die Installation. Schließen Sie einige Windows Programme und versuchen Sie es nochmal !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erstellung der Programm Manager Gruppe ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installation ist noch nicht vollständig. Sind Sie sicher, daß Sie die Installation beenden möchten ?  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installationsfehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zu wenig Platz auf ausgewählten Laufwerk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kryvox für Windows 3.2 Installation vollständig.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Zielverzeichnis kann nicht angelegt werden. Die Installation wird beendet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folgende Dateien wurden ausgelassen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folgende Menüeinträge wurden ausgelassen, da ihr Pfad ein &quot; enthält:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOS Fehler #%d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei nicht gefunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path nicht gefunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zu viele offene Dateien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zugriff verweigert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zu wenig Speicher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ungültiges Laufwerk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schreibfehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Netzwerkfehler</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Install Dialog11Install</name>
    <message>
        <source>Kryvox für Windows Version 3.2 - Installation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installation Kryvox für Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Setup Programm installiert Kryvox für Windows in das angegebene Directory, das bei Bedarf vorher angelegt wird.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betätigen Sie OK um die Installation zu starten !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopieren nach:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Install Dialog16DiskPrompt</name>
    <message>
        <source>Fenster.Titel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Installation benötigt folgende Diskette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pfad der Diskette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Install Dialog19CopyError</name>
    <message>
        <source>Fehler beim Kopieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Wiederholen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ignorieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Install Dialog400Progress</name>
    <message>
        <source>Fenster.Titel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fortschritt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betätigen Sie F3 zum Beenden der Installation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Install MessageBoxWarning</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Install MessageBoxQuestion</name>
    <message>
        <source>&amp;Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Install MessageBoxInformation</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
