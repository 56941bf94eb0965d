<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>KVX32 Dialog1Main</name>
    <message>
        <source>Eingabe Datei :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausgabe Datei :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dateien in:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verzeichnisse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Select Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Encrypt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De&amp;Crypt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Wipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set&amp;up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eingabe Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chiffriert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auswahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eingabe Datei Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Größe:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datum:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Algorithmus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DES II</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DES III</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XOR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausgabe Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KRYVOX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EXE </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVX32 Dialog2EncryptPassword</name>
    <message>
        <source>Passwort für die Chiffrierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passwort:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bestätigung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Algorithmus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XOR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DES I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DES II</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DES III</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Make Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVX32 Dialog3About</name>
    <message>
        <source>Info</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Programmsymbol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kryvox für Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version 3.2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVX32 Dialog4Warning</name>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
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
    <name>KVX32 Dialog5Information</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVX32 Dialog7Status</name>
    <message>
        <source>Status Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schlüssel dreht sich im Schloss (links)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktuelle Datei:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archivdatei:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zu bearbeitende Dateien:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schlüssel dreht sich im Schloss (rechts)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gesamt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zu bearbeiten:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Byte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bytes verarbeitet:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prozent:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeit vergangen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeit verbleibend:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Durchsatz:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bytes/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STATUS1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gesamt:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STATUS2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XOR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DES I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DES II</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DES III</source>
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
    <name>KVX32 Dialog8Setup</name>
    <message>
        <source>Setup</source>
        <translation>Setup</translation>
    </message>
    <message>
        <source>Automatisch ins letzte Arbeitsverzeichnis &amp;wechseln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dateien &amp;nur löschen anstatt vernichten (Wipe)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Leere Verzeichnisse entfernen bei Vernichten (Wipe)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Benötigte Verzeichnisse bei Dechiffrierung anlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Alle selektierten Dateien ohne weitere Abfrage chiffrieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All&amp;e selektierten Dateien ohne weitere Abfrage vernichten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erhöhtes &amp;Multitasking aktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Passwort für Dechiffrierung verschlüsselt darstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;usgewählte Dateien nach Chiffrierung sofort entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fragen vor dem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Vernichten (Wipe) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übers&amp;chreiben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Ausgabeformat:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;XE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KRY&amp;VOX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Algorithmus:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XOR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DES I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DES II</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DES III</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kryvox Ex&amp;tension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extension der Archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVX32 Dialog9Selection</name>
    <message>
        <source>Dateien auswählen</source>
        <translation>Select Files</translation>
    </message>
    <message>
        <source>Start Directory:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dateien:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directories:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;tart Dir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Select Alle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Deselect Alle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rekursiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pfadname                               Größe/Bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entfernen &amp;Alle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xpert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVX32 Dialog10FileInformation</name>
    <message>
        <source>Datei Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Größe :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datum :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attribute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archiv Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Versteckt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schreibgeschützt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Algorithmus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DES I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DES II</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DES III</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XOR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVX32 Dialog11Question</name>
    <message>
        <source>Frage</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Alle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVX32 Dialog12OutputDirectory</name>
    <message>
        <source>Ausgabe Verzeichnis bestimmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wählen Sie das Ausgabe Verzeichnis, in daß Ihre Datei(en) chiffriert bzw. dechiffriert werden sollen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausgabe Verzeichnis:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Platz in KByte:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auswahl/KByte:</source>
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
    <name>KVX32 Dialog13DecryptList</name>
    <message>
        <source>Dateien dechiffrieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eingabedatei:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dateien darin:                  Bytes   CRC  Methode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zu dechiffrierende Dateien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Verzeichnisse anlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;markierte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Markierte in die untere Liste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;alles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alles in die untere Liste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All&amp;es</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alles in die obere Liste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mar&amp;kierte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Markierte in die obere Liste</source>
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
    <message>
        <source>&amp;Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVX32 Dialog14WipeList</name>
    <message>
        <source>Dateien vernichten (Wipe)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausgewählte Dateien                      Größe/Bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zu vernichtende Dateien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leere &amp;Verzeichnisse entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;markierte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Markierte in die untere Liste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;alles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alles in die untere Liste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>all&amp;es</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alles in die obere Liste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mar&amp;kierte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Markierte in die obere Liste</source>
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
    <message>
        <source>&amp;Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVX32 Dialog15EncryptList</name>
    <message>
        <source>Dateien chiffrieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausgabe:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausgewählte Dateien                      Größe/Bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zu chiffrierende Dateien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;markierte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Markierte in die untere Liste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;alles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alles in die untere Liste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>all&amp;es</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alles in die obere Liste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mar&amp;kierte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Markierte in die obere Liste</source>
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
    <message>
        <source>&amp;Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVX32 Dialog16UserPasswords</name>
    <message>
        <source>Benutzer Passwörter</source>
        <translation>User Passwords</translation>
    </message>
    <message>
        <source>Tragen Sie für jeden Algorithmus das Passwort ein, welches Sie bei der Chiffrierung zumeist benutzen wollen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8-Byte Passwort (DES I)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hex &amp;1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16-Byte Passwort (DES II)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hex &amp;2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>24- Byte (DES III)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hex &amp;3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save &amp;&amp; ask the old password to save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ansicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVX32 Dialog18LockScreen</name>
    <message>
        <source>Geben Sie Ihr DES I Passwort zur Entriegelung ein !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildschirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passwort:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ascii</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;HeX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVX32 Dialog19DecryptPassword</name>
    <message>
        <source>Passwort für die Dechiffrierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geben Sie das für die Chiffrierung der ausgewählten Dateien verwendete Passwort an !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passwort:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Algorithmus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XOR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DES I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DES II</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DES III</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVX32 Dialog21DecryptPasswordMasked</name>
    <message>
        <source>Passwort für die Dechiffrierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geben Sie das für die Chiffrierung der ausgewählten Dateien verwendete Passwort an !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passwort:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Algorithmus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XOR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DES I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DES II</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DES III</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVX32 Dialog22HexKey</name>
    <message>
        <source>Hexadezimal Passwort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;ntf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bytes gelesen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Byte 0-7:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Byte 8-15:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Byte 16-23:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbruch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVX32 Dialog23Criteria</name>
    <message>
        <source>Experten Einstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wählen Sie hier die Kriterien aus, nach denen die Dateien zusammengestellt werden sollen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Alle Dateien auswählen, Kriterien ignorieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dateimaske (regulärer Ausdruck):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei Attribute:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e&amp;xakte Übereinstimmung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;ystem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;rchiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R&amp;donly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H&amp;idden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dateien mit folgenden Eigenschaften auswählen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>älter als</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tage, jünger als </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tage,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>größer als</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KB, kleiner als</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Menu KVX32</name>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Auswählen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Beenden	Alt+F4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Chiffrieren...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;DeChiffrieren...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Wipe...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Optionen</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Setup...</source>
        <translation>&amp;Setup...</translation>
    </message>
    <message>
        <source>Benutzer &amp;Passwörter...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bilschirm sperren...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F1=&amp;Hilfe</source>
        <translation>F1=&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Inhalt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dateien &amp;auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei(en) &amp;chiffrieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei &amp;dechiffrieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei(en) &amp;vernichten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hilfe benutzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inf&amp;o...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
