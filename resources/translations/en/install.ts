<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Install strings</name>
    <message>
        <source>Kopieren von  %s</source>
        <translation>Copying %s</translation>
    </message>
    <message>
        <source>Es wird folgende Datei kopiert ...</source>
        <translation>Installing files...</translation>
    </message>
    <message>
        <source>Plattenplatz reicht für vollständige Installation nicht aus. Beenden Sie die Installation und löschen Sie einige Dateien um diesen Platz zu erhöhen !</source>
        <translation>There is not enough disk space for a complete installation. Quit the installation and delete some files to make room!</translation>
    </message>
    <message>
        <source>Kann die Datei KVX32G.INF nicht finden; Stellen Sie sicher', daß sich diese Datei im Path befindet !</source>
        <translation>Cannot find the file KVX32G.INF. Make sure that this file is in the path!</translation>
    </message>
    <message>
        <source>Zu wenig Speicher für die Installation. Schließen Sie einige Windows Programme und versuchen Sie es nochmal !</source>
        <translation>Not enough memory for the installation. Close some programs and try again!</translation>
    </message>
    <message>
        <source>Erstellung der Programm Manager Gruppe ...</source>
        <translation>Creating the Program Manager group...</translation>
    </message>
    <message>
        <source>Installation ist noch nicht vollständig. Sind Sie sicher, daß Sie die Installation beenden möchten ?  </source>
        <translation>The installation is not complete yet. Are you sure you want to quit the installation?  </translation>
    </message>
    <message>
        <source>Installationsfehler</source>
        <translation>Installation Error</translation>
    </message>
    <message>
        <source>Zu wenig Platz auf ausgewählten Laufwerk.</source>
        <translation>Not enough room on the selected drive.</translation>
    </message>
    <message>
        <source>Kryvox für Windows 3.2 Installation vollständig.</source>
        <translation>Kryvox for Windows 3.2 installation complete.</translation>
    </message>
    <message>
        <source>Das Zielverzeichnis kann nicht angelegt werden. Die Installation wird beendet.</source>
        <translation>The destination directory cannot be created. The installation will end.</translation>
    </message>
    <message>
        <source>Folgende Dateien wurden ausgelassen:</source>
        <translation>The following files were skipped:</translation>
    </message>
    <message>
        <source>Folgende Menüeinträge wurden ausgelassen, da ihr Pfad ein &quot; enthält:</source>
        <translation>The following menu entries were skipped because their path contains a &quot;:</translation>
    </message>
    <message>
        <source>DOS Fehler #%d</source>
        <translation>DOS error #%d</translation>
    </message>
    <message>
        <source>Datei nicht gefunden</source>
        <translation>File not found</translation>
    </message>
    <message>
        <source>Path nicht gefunden</source>
        <translation>Path not found</translation>
    </message>
    <message>
        <source>Zu viele offene Dateien</source>
        <translation>Too many open files</translation>
    </message>
    <message>
        <source>Zugriff verweigert</source>
        <translation>Access denied</translation>
    </message>
    <message>
        <source>Zu wenig Speicher</source>
        <translation>Not enough memory</translation>
    </message>
    <message>
        <source>Ungültiges Laufwerk</source>
        <translation>Invalid drive</translation>
    </message>
    <message>
        <source>Schreibfehler</source>
        <translation>Write fault</translation>
    </message>
    <message>
        <source>Netzwerkfehler</source>
        <translation>Network error</translation>
    </message>
    <message>
        <source>Kryvox 3.2 Installation</source>
        <translation>Kryvox 3.2 Installation</translation>
    </message>
</context>
<context>
    <name>Install Dialog11Install</name>
    <message>
        <source>Kryvox für Windows Version 3.2 - Installation</source>
        <translation>Kryvox for Windows Version 3.2 - Installation</translation>
    </message>
    <message>
        <source>Installation Kryvox für Windows</source>
        <translation>Kryvox for Windows Installation</translation>
    </message>
    <message>
        <source>Das Setup Programm installiert Kryvox für Windows in das angegebene Directory, das bei Bedarf vorher angelegt wird.</source>
        <translation>The Setup program installs Kryvox for Windows into the directory given below, creating it first if needed.</translation>
    </message>
    <message>
        <source>Betätigen Sie OK um die Installation zu starten !</source>
        <translation>Press OK to start the installation!</translation>
    </message>
    <message>
        <source>Kopieren nach:</source>
        <translation>Copy to:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Install Dialog16DiskPrompt</name>
    <message>
        <source>Fenster.Titel</source>
        <translatorcomment>Names the INF setting the title is taken from: stays as it is.</translatorcomment>
        <translation>Fenster.Titel</translation>
    </message>
    <message>
        <source>Die Installation benötigt folgende Diskette</source>
        <translation>The installation needs the following disk</translation>
    </message>
    <message>
        <source>Pfad der Diskette</source>
        <translation>Path of the disk</translation>
    </message>
    <message>
        <source>Diskette</source>
        <translation>Disk</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Install Dialog19CopyError</name>
    <message>
        <source>Fehler beim Kopieren</source>
        <translation>Copy Error</translation>
    </message>
    <message>
        <source>&amp;Wiederholen</source>
        <translation>&amp;Retry</translation>
    </message>
    <message>
        <source>&amp;Ignorieren</source>
        <translation>&amp;Ignore</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>Install Dialog400Progress</name>
    <message>
        <source>Fenster.Titel</source>
        <translatorcomment>Names the INF setting the title is taken from: stays as it is.</translatorcomment>
        <translation>Fenster.Titel</translation>
    </message>
    <message>
        <source>Fortschritt</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Betätigen Sie F3 zum Beenden der Installation</source>
        <translation>Press F3 to quit the installation</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Install MessageBoxWarning</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Install MessageBoxQuestion</name>
    <message>
        <source>&amp;Ja</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>Install MessageBoxInformation</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>KVX32G.INF</name>
    <message>
        <source>Kryvox für Windows 3.2 Installation</source>
        <translation>Kryvox for Windows 3.2 Installation</translation>
    </message>
    <message>
        <source>Kryvox Diskette 1</source>
        <translation>Kryvox Disk 1</translation>
    </message>
    <message>
        <source>Kryvox Diskette 2</source>
        <translation>Kryvox Disk 2</translation>
    </message>
    <message>
        <source>Kryvox 32</source>
        <translation>Kryvox 32</translation>
    </message>
    <message>
        <source>KVD</source>
        <translation>KVD</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Defaults</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Hilfe zur Hilfe</source>
        <translation>Help on Help</translation>
    </message>
    <message>
        <source>Hilfe (englisch)</source>
        <translation>Help (English)</translation>
    </message>
    <message>
        <source>Hilfe zur Hilfe (englisch)</source>
        <translation>Help on Help (English)</translation>
    </message>
    <message>
        <source>KVD Handbuch</source>
        <translation>KVD Manual</translation>
    </message>
    <message>
        <source>Programmsymbol</source>
        <translation>Program Icon</translation>
    </message>
    <message>
        <source>Menüeintrag Kryvox 32</source>
        <translation>Menu Entry Kryvox 32</translation>
    </message>
    <message>
        <source>Menüeintrag KVD</source>
        <translation>Menu Entry KVD</translation>
    </message>
    <message>
        <source>Dateitypen</source>
        <translation>File Types</translation>
    </message>
    <message>
        <source>TRICIPH DES Bibliothek</source>
        <translation>TRICIPH DES Library</translation>
    </message>
    <message>
        <source>KVXSFX Bibliothek</source>
        <translation>KVXSFX Library</translation>
    </message>
    <message>
        <source>Kryvox für Windows 3.2</source>
        <translation>Kryvox for Windows 3.2</translation>
    </message>
</context>
<context>
    <name>Program Manager</name>
    <message>
        <source>Kryvox für Windows 3.2</source>
        <translation>Kryvox for Windows 3.2</translation>
    </message>
    <message>
        <source>Kryvox 32</source>
        <translation>Kryvox 32</translation>
    </message>
    <message>
        <source>KVD</source>
        <translation>KVD</translation>
    </message>
</context>
</TS>
