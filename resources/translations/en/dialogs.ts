<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>KVX32 Dialog1Main</name>
    <message>
        <source>Eingabe Datei :</source>
        <translation>Input File:</translation>
    </message>
    <message>
        <source>Ausgabe Datei :</source>
        <translation>Output File:</translation>
    </message>
    <message>
        <source>Dateien in:</source>
        <translation>Files in:</translation>
    </message>
    <message>
        <source>Verzeichnisse</source>
        <translation>Directories</translation>
    </message>
    <message>
        <source>&amp;Select Files</source>
        <translation>&amp;Select Files</translation>
    </message>
    <message>
        <source>&amp;Encrypt</source>
        <translation>&amp;Encrypt</translation>
    </message>
    <message>
        <source>De&amp;Crypt</source>
        <translation>De&amp;Crypt</translation>
    </message>
    <message>
        <source>&amp;Wipe</source>
        <translation>&amp;Wipe</translation>
    </message>
    <message>
        <source>Set&amp;up</source>
        <translation>Set&amp;up</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Eingabe Status</source>
        <translation>Input Status</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Chiffriert</source>
        <translation>Encrypted</translation>
    </message>
    <message>
        <source>Auswahl</source>
        <translation>Selection</translation>
    </message>
    <message>
        <source>Eingabe Datei Info</source>
        <translation>Input File Info</translation>
    </message>
    <message>
        <source>Größe:</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>Datum:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Algorithmus</source>
        <translation>Algorithm</translation>
    </message>
    <message>
        <source>DES</source>
        <translation>DES</translation>
    </message>
    <message>
        <source>DES II</source>
        <translation>DES II</translation>
    </message>
    <message>
        <source>DES III</source>
        <translation>DES III</translation>
    </message>
    <message>
        <source>XOR</source>
        <translation>XOR</translation>
    </message>
    <message>
        <source>Ausgabe Format</source>
        <translation>Output Format</translation>
    </message>
    <message>
        <source>KRYVOX</source>
        <translation>KRYVOX</translation>
    </message>
    <message>
        <source>EXE </source>
        <translation>EXE </translation>
    </message>
</context>
<context>
    <name>KVX32 Dialog2EncryptPassword</name>
    <message>
        <source>Passwort für die Chiffrierung</source>
        <translation>Password for Encryption</translation>
    </message>
    <message>
        <source>Passwort:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Bestätigung:</source>
        <translation>Confirm:</translation>
    </message>
    <message>
        <source>Auto:</source>
        <translation>Auto:</translation>
    </message>
    <message>
        <source>Algorithmus</source>
        <translation>Algorithm</translation>
    </message>
    <message>
        <source>XOR</source>
        <translation>XOR</translation>
    </message>
    <message>
        <source>DES I</source>
        <translation>DES I</translation>
    </message>
    <message>
        <source>DES II</source>
        <translation>DES II</translation>
    </message>
    <message>
        <source>DES III</source>
        <translation>DES III</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Default</translation>
    </message>
    <message>
        <source>&amp;Hex</source>
        <translation>&amp;Hex</translation>
    </message>
    <message>
        <source>&amp;Make Key</source>
        <translation>&amp;Make Key</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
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
        <translation>Program icon</translation>
    </message>
    <message>
        <source>Kryvox für Windows</source>
        <translation>Kryvox for Windows</translation>
    </message>
    <message>
        <source>Version 3.2</source>
        <translation>Version 3.2</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation>&amp;No</translation>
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
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>KVX32 Dialog7Status</name>
    <message>
        <source>Status Information</source>
        <translation>Status Information</translation>
    </message>
    <message>
        <source>Schlüssel dreht sich im Schloss (links)</source>
        <translation>Key turning in the lock (left)</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Aktuelle Datei:</source>
        <translation>Current File:</translation>
    </message>
    <message>
        <source>Archivdatei:</source>
        <translation>Archive:</translation>
    </message>
    <message>
        <source>Zu bearbeitende Dateien:</source>
        <translation>Files to Process:</translation>
    </message>
    <message>
        <source>Schlüssel dreht sich im Schloss (rechts)</source>
        <translation>Key turning in the lock (right)</translation>
    </message>
    <message>
        <source>Gesamt</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Zu bearbeiten:</source>
        <translation>To Process:</translation>
    </message>
    <message>
        <source>Byte</source>
        <translation>Bytes</translation>
    </message>
    <message>
        <source>Bytes verarbeitet:</source>
        <translation>Bytes Processed:</translation>
    </message>
    <message>
        <source>Prozent:</source>
        <translation>Percent:</translation>
    </message>
    <message>
        <source>Zeit vergangen:</source>
        <translation>Time Elapsed:</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>sec</translation>
    </message>
    <message>
        <source>Zeit verbleibend:</source>
        <translation>Time Left:</translation>
    </message>
    <message>
        <source>Durchsatz:</source>
        <translation>Throughput:</translation>
    </message>
    <message>
        <source>Bytes/s</source>
        <translation>Bytes/s</translation>
    </message>
    <message>
        <source>Datei:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>STATUS1</source>
        <translation>STATUS1</translation>
    </message>
    <message>
        <source>Gesamt:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>STATUS2</source>
        <translation>STATUS2</translation>
    </message>
    <message>
        <source>XOR</source>
        <translation>XOR</translation>
    </message>
    <message>
        <source>DES I</source>
        <translation>DES I</translation>
    </message>
    <message>
        <source>DES II</source>
        <translation>DES II</translation>
    </message>
    <message>
        <source>DES III</source>
        <translation>DES III</translation>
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
    <name>KVX32 Dialog8Setup</name>
    <message>
        <source>Setup</source>
        <translation>Setup</translation>
    </message>
    <message>
        <source>Automatisch ins letzte Arbeitsverzeichnis &amp;wechseln</source>
        <translation>Automatically go to the last wor&amp;king directory</translation>
    </message>
    <message>
        <source>Dateien &amp;nur löschen anstatt vernichten (Wipe)</source>
        <translation>Only de&amp;lete files instead of wiping them</translation>
    </message>
    <message>
        <source>&amp;Leere Verzeichnisse entfernen bei Vernichten (Wipe)</source>
        <translation>Remove &amp;empty directories when wiping</translation>
    </message>
    <message>
        <source>&amp;Benötigte Verzeichnisse bei Dechiffrierung anlegen</source>
        <translation>&amp;Create needed directories when decrypting</translation>
    </message>
    <message>
        <source>&amp;Alle selektierten Dateien ohne weitere Abfrage chiffrieren</source>
        <translation>Encrypt &amp;all selected files without further questions</translation>
    </message>
    <message>
        <source>All&amp;e selektierten Dateien ohne weitere Abfrage vernichten</source>
        <translation>W&amp;ipe all selected files without further questions</translation>
    </message>
    <message>
        <source>Erhöhtes &amp;Multitasking aktivieren</source>
        <translation>Enable increased &amp;multitasking</translation>
    </message>
    <message>
        <source>&amp;Passwort für Dechiffrierung verschlüsselt darstellen</source>
        <translation>Show the &amp;password masked when decrypting</translation>
    </message>
    <message>
        <source>A&amp;usgewählte Dateien nach Chiffrierung sofort entfernen</source>
        <translation>&amp;Remove selected files right after encryption</translation>
    </message>
    <message>
        <source>Fragen vor dem</source>
        <translation>Ask before</translation>
    </message>
    <message>
        <source>&amp;Vernichten (Wipe) </source>
        <translation>&amp;Wiping </translation>
    </message>
    <message>
        <source>Übers&amp;chreiben</source>
        <translation>&amp;Overwriting</translation>
    </message>
    <message>
        <source>Default Ausgabeformat:</source>
        <translation>Default Output Format:</translation>
    </message>
    <message>
        <source>E&amp;XE</source>
        <translation>E&amp;XE</translation>
    </message>
    <message>
        <source>KRY&amp;VOX</source>
        <translation>KRY&amp;VOX</translation>
    </message>
    <message>
        <source>Default Algorithmus:</source>
        <translation>Default Algorithm:</translation>
    </message>
    <message>
        <source>XOR</source>
        <translation>XOR</translation>
    </message>
    <message>
        <source>DES I</source>
        <translation>DES I</translation>
    </message>
    <message>
        <source>DES II</source>
        <translation>DES II</translation>
    </message>
    <message>
        <source>DES III</source>
        <translation>DES III</translation>
    </message>
    <message>
        <source>Kryvox Ex&amp;tension</source>
        <translation>Kryvox Ex&amp;tension</translation>
    </message>
    <message>
        <source>Extension der Archive</source>
        <translation>Archive extension</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Defaults</source>
        <translation>&amp;Defaults</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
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
        <translation>Start Directory:</translation>
    </message>
    <message>
        <source>Dateien:</source>
        <translation>Files:</translation>
    </message>
    <message>
        <source>Directories:</source>
        <translation>Directories:</translation>
    </message>
    <message>
        <source>S&amp;tart Dir</source>
        <translation>S&amp;tart Dir</translation>
    </message>
    <message>
        <source>&amp;Select Alle</source>
        <translation>&amp;Select All</translation>
    </message>
    <message>
        <source>&amp;Deselect Alle</source>
        <translation>&amp;Deselect All</translation>
    </message>
    <message>
        <source>&amp;Rekursiv</source>
        <translation>&amp;Recursive</translation>
    </message>
    <message>
        <source>&amp;update</source>
        <translation>&amp;Update</translation>
    </message>
    <message>
        <source>Pfadname                               Größe/Bytes</source>
        <translation>Path Name                               Size/Bytes</translation>
    </message>
    <message>
        <source>&amp;Entfernen</source>
        <translation>Re&amp;move</translation>
    </message>
    <message>
        <source>Entfernen &amp;Alle</source>
        <translation>Remove &amp;All</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>E&amp;xpert</source>
        <translation>E&amp;xpert</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
</context>
<context>
    <name>KVX32 Dialog10FileInformation</name>
    <message>
        <source>Datei Information</source>
        <translation>File Information</translation>
    </message>
    <message>
        <source>Größe :</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>Datum :</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Attribute</source>
        <translation>Attributes</translation>
    </message>
    <message>
        <source>Archiv Datei</source>
        <translation>Archive File</translation>
    </message>
    <message>
        <source>System Datei</source>
        <translation>System File</translation>
    </message>
    <message>
        <source>Versteckt</source>
        <translation>Hidden</translation>
    </message>
    <message>
        <source>Schreibgeschützt</source>
        <translation>Read-Only</translation>
    </message>
    <message>
        <source>Algorithmus</source>
        <translation>Algorithm</translation>
    </message>
    <message>
        <source>DES I</source>
        <translation>DES I</translation>
    </message>
    <message>
        <source>DES II</source>
        <translation>DES II</translation>
    </message>
    <message>
        <source>DES III</source>
        <translation>DES III</translation>
    </message>
    <message>
        <source>XOR</source>
        <translation>XOR</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Alle</source>
        <translation>&amp;All</translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>KVX32 Dialog12OutputDirectory</name>
    <message>
        <source>Ausgabe Verzeichnis bestimmen</source>
        <translation>Choose Output Directory</translation>
    </message>
    <message>
        <source>Wählen Sie das Ausgabe Verzeichnis, in daß Ihre Datei(en) chiffriert bzw. dechiffriert werden sollen.</source>
        <translation>Choose the output directory for your encrypted or decrypted file(s).</translation>
    </message>
    <message>
        <source>Ausgabe Verzeichnis:</source>
        <translation>Output Directory:</translation>
    </message>
    <message>
        <source>Platz in KByte:</source>
        <translation>Free Space/KByte:</translation>
    </message>
    <message>
        <source>Auswahl/KByte:</source>
        <translation>Selection/KByte:</translation>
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
    <name>KVX32 Dialog13DecryptList</name>
    <message>
        <source>Dateien dechiffrieren</source>
        <translation>Decrypt Files</translation>
    </message>
    <message>
        <source>Eingabedatei:</source>
        <translation>Input File:</translation>
    </message>
    <message>
        <source>Dateien darin:                  Bytes   CRC  Methode</source>
        <translation>Files in archive:               Bytes   CRC  Method</translation>
    </message>
    <message>
        <source>Zu dechiffrierende Dateien</source>
        <translation>Files to Decrypt</translation>
    </message>
    <message>
        <source>&amp;Verzeichnisse anlegen</source>
        <translation>Create &amp;Directories</translation>
    </message>
    <message>
        <source>&amp;markierte</source>
        <translation>&amp;marked</translation>
    </message>
    <message>
        <source>Markierte in die untere Liste</source>
        <translation>Marked to the lower list</translation>
    </message>
    <message>
        <source>&amp;alles</source>
        <translation>&amp;all</translation>
    </message>
    <message>
        <source>Alles in die untere Liste</source>
        <translation>All to the lower list</translation>
    </message>
    <message>
        <source>All&amp;es</source>
        <translation>a&amp;ll</translation>
    </message>
    <message>
        <source>Alles in die obere Liste</source>
        <translation>All to the upper list</translation>
    </message>
    <message>
        <source>mar&amp;kierte</source>
        <translation>mar&amp;ked</translation>
    </message>
    <message>
        <source>Markierte in die obere Liste</source>
        <translation>Marked to the upper list</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
</context>
<context>
    <name>KVX32 Dialog14WipeList</name>
    <message>
        <source>Dateien vernichten (Wipe)</source>
        <translation>Wipe Files</translation>
    </message>
    <message>
        <source>Ausgewählte Dateien                      Größe/Bytes</source>
        <translation>Selected Files                            Size/Bytes</translation>
    </message>
    <message>
        <source>Zu vernichtende Dateien</source>
        <translation>Files to Wipe</translation>
    </message>
    <message>
        <source>Leere &amp;Verzeichnisse entfernen</source>
        <translation>Remove Empty &amp;Directories</translation>
    </message>
    <message>
        <source>&amp;markierte</source>
        <translation>&amp;marked</translation>
    </message>
    <message>
        <source>Markierte in die untere Liste</source>
        <translation>Marked to the lower list</translation>
    </message>
    <message>
        <source>&amp;alles</source>
        <translation>&amp;all</translation>
    </message>
    <message>
        <source>Alles in die untere Liste</source>
        <translation>All to the lower list</translation>
    </message>
    <message>
        <source>all&amp;es</source>
        <translation>a&amp;ll</translation>
    </message>
    <message>
        <source>Alles in die obere Liste</source>
        <translation>All to the upper list</translation>
    </message>
    <message>
        <source>mar&amp;kierte</source>
        <translation>mar&amp;ked</translation>
    </message>
    <message>
        <source>Markierte in die obere Liste</source>
        <translation>Marked to the upper list</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
</context>
<context>
    <name>KVX32 Dialog15EncryptList</name>
    <message>
        <source>Dateien chiffrieren</source>
        <translation>Encrypt Files</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Start:</translation>
    </message>
    <message>
        <source>Ausgabe:</source>
        <translation>Output:</translation>
    </message>
    <message>
        <source>Ausgewählte Dateien                      Größe/Bytes</source>
        <translation>Selected Files                            Size/Bytes</translation>
    </message>
    <message>
        <source>Zu chiffrierende Dateien</source>
        <translation>Files to Encrypt</translation>
    </message>
    <message>
        <source>&amp;markierte</source>
        <translation>&amp;marked</translation>
    </message>
    <message>
        <source>Markierte in die untere Liste</source>
        <translation>Marked to the lower list</translation>
    </message>
    <message>
        <source>&amp;alles</source>
        <translation>&amp;all</translation>
    </message>
    <message>
        <source>Alles in die untere Liste</source>
        <translation>All to the lower list</translation>
    </message>
    <message>
        <source>all&amp;es</source>
        <translation>a&amp;ll</translation>
    </message>
    <message>
        <source>Alles in die obere Liste</source>
        <translation>All to the upper list</translation>
    </message>
    <message>
        <source>mar&amp;kierte</source>
        <translation>mar&amp;ked</translation>
    </message>
    <message>
        <source>Markierte in die obere Liste</source>
        <translation>Marked to the upper list</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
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
        <translation>For each algorithm, enter the password you want to use most often for encryption.</translation>
    </message>
    <message>
        <source>8-Byte Passwort (DES I)</source>
        <translation>8-Byte Password (DES I)</translation>
    </message>
    <message>
        <source>Hex &amp;1</source>
        <translation>Hex &amp;1</translation>
    </message>
    <message>
        <source>16-Byte Passwort (DES II)</source>
        <translation>16-Byte Password (DES II)</translation>
    </message>
    <message>
        <source>Hex &amp;2</source>
        <translation>Hex &amp;2</translation>
    </message>
    <message>
        <source>24- Byte (DES III)</source>
        <translation>24-Byte Password (DES III)</translation>
    </message>
    <message>
        <source>Hex &amp;3</source>
        <translation>Hex &amp;3</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Save &amp;&amp; ask the old password to save</source>
        <translation>&amp;Save &amp;&amp; ask the old password to save</translation>
    </message>
    <message>
        <source>&amp;Ansicht</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>KVX32 Dialog18LockScreen</name>
    <message>
        <source>Geben Sie Ihr DES I Passwort zur Entriegelung ein !</source>
        <translation>Enter your DES I password to unlock!</translation>
    </message>
    <message>
        <source>Bildschirm</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>Passwort:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>&amp;Ascii</source>
        <translation>&amp;ASCII</translation>
    </message>
    <message>
        <source>&amp;HeX</source>
        <translation>&amp;Hex</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>KVX32 Dialog19DecryptPassword</name>
    <message>
        <source>Passwort für die Dechiffrierung</source>
        <translation>Password for Decryption</translation>
    </message>
    <message>
        <source>Geben Sie das für die Chiffrierung der ausgewählten Dateien verwendete Passwort an !</source>
        <translation>Enter the password the selected files were encrypted with!</translation>
    </message>
    <message>
        <source>Passwort:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Algorithmus</source>
        <translation>Algorithm</translation>
    </message>
    <message>
        <source>XOR</source>
        <translation>XOR</translation>
    </message>
    <message>
        <source>DES I</source>
        <translation>DES I</translation>
    </message>
    <message>
        <source>DES II</source>
        <translation>DES II</translation>
    </message>
    <message>
        <source>DES III</source>
        <translation>DES III</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Hex</source>
        <translation>&amp;Hex</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>KVX32 Dialog21DecryptPasswordMasked</name>
    <message>
        <source>Passwort für die Dechiffrierung</source>
        <translation>Password for Decryption</translation>
    </message>
    <message>
        <source>Geben Sie das für die Chiffrierung der ausgewählten Dateien verwendete Passwort an !</source>
        <translation>Enter the password the selected files were encrypted with!</translation>
    </message>
    <message>
        <source>Passwort:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Algorithmus</source>
        <translation>Algorithm</translation>
    </message>
    <message>
        <source>XOR</source>
        <translation>XOR</translation>
    </message>
    <message>
        <source>DES I</source>
        <translation>DES I</translation>
    </message>
    <message>
        <source>DES II</source>
        <translation>DES II</translation>
    </message>
    <message>
        <source>DES III</source>
        <translation>DES III</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Hex</source>
        <translation>&amp;Hex</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>KVX32 Dialog22HexKey</name>
    <message>
        <source>Hexadezimal Passwort</source>
        <translation>Hexadecimal Password</translation>
    </message>
    <message>
        <source>&amp;0</source>
        <translation>&amp;0</translation>
    </message>
    <message>
        <source>&amp;1</source>
        <translation>&amp;1</translation>
    </message>
    <message>
        <source>&amp;2</source>
        <translation>&amp;2</translation>
    </message>
    <message>
        <source>&amp;3</source>
        <translation>&amp;3</translation>
    </message>
    <message>
        <source>&amp;4</source>
        <translation>&amp;4</translation>
    </message>
    <message>
        <source>&amp;5</source>
        <translation>&amp;5</translation>
    </message>
    <message>
        <source>&amp;6</source>
        <translation>&amp;6</translation>
    </message>
    <message>
        <source>&amp;7</source>
        <translation>&amp;7</translation>
    </message>
    <message>
        <source>&amp;8</source>
        <translation>&amp;8</translation>
    </message>
    <message>
        <source>&amp;9</source>
        <translation>&amp;9</translation>
    </message>
    <message>
        <source>&amp;A</source>
        <translation>&amp;A</translation>
    </message>
    <message>
        <source>&amp;B</source>
        <translation>&amp;B</translation>
    </message>
    <message>
        <source>&amp;C</source>
        <translation>&amp;C</translation>
    </message>
    <message>
        <source>&amp;D</source>
        <translation>&amp;D</translation>
    </message>
    <message>
        <source>&amp;E</source>
        <translation>&amp;E</translation>
    </message>
    <message>
        <source>&amp;F</source>
        <translation>&amp;F</translation>
    </message>
    <message>
        <source>E&amp;ntf</source>
        <translation>Dele&amp;te</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>C&amp;lear</translation>
    </message>
    <message>
        <source>Bytes gelesen:</source>
        <translation>Bytes Read:</translation>
    </message>
    <message>
        <source>Byte 0-7:</source>
        <translation>Bytes 0-7:</translation>
    </message>
    <message>
        <source>Byte 8-15:</source>
        <translation>Bytes 8-15:</translation>
    </message>
    <message>
        <source>Byte 16-23:</source>
        <translation>Bytes 16-23:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbruch</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
</context>
<context>
    <name>KVX32 Dialog23Criteria</name>
    <message>
        <source>Experten Einstellungen</source>
        <translation>Expert Settings</translation>
    </message>
    <message>
        <source>Wählen Sie hier die Kriterien aus, nach denen die Dateien zusammengestellt werden sollen.</source>
        <translation>Choose the criteria by which the files are selected.</translation>
    </message>
    <message>
        <source>&amp;Alle Dateien auswählen, Kriterien ignorieren</source>
        <translation>Select &amp;all files, ignore the criteria</translation>
    </message>
    <message>
        <source>Dateimaske (regulärer Ausdruck):</source>
        <translation>File Mask (Wildcards):</translation>
    </message>
    <message>
        <source>Datei Attribute:</source>
        <translation>File Attributes:</translation>
    </message>
    <message>
        <source>e&amp;xakte Übereinstimmung</source>
        <translation>E&amp;xact match</translation>
    </message>
    <message>
        <source>S&amp;ystem</source>
        <translation>S&amp;ystem</translation>
    </message>
    <message>
        <source>A&amp;rchiv</source>
        <translation>A&amp;rchive</translation>
    </message>
    <message>
        <source>R&amp;donly</source>
        <translation>Rea&amp;d-Only</translation>
    </message>
    <message>
        <source>H&amp;idden</source>
        <translation>H&amp;idden</translation>
    </message>
    <message>
        <source>Dateien mit folgenden Eigenschaften auswählen:</source>
        <translation>Select files with these properties:</translation>
    </message>
    <message>
        <source>älter als</source>
        <translation>older than</translation>
    </message>
    <message>
        <source>Tage, jünger als </source>
        <translation>days, newer than </translation>
    </message>
    <message>
        <source>Tage,</source>
        <translation>days,</translation>
    </message>
    <message>
        <source>größer als</source>
        <translation>larger than</translation>
    </message>
    <message>
        <source>KB, kleiner als</source>
        <translation>KB, smaller than</translation>
    </message>
    <message>
        <source>KB.</source>
        <translation>KB.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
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
        <translation>&amp;Select Files...</translation>
    </message>
    <message>
        <source>&amp;Beenden	Alt+F4</source>
        <translation>E&amp;xit	Alt+F4</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>E&amp;dit</translation>
    </message>
    <message>
        <source>&amp;Chiffrieren...</source>
        <translation>&amp;Encrypt...</translation>
    </message>
    <message>
        <source>&amp;DeChiffrieren...</source>
        <translation>&amp;Decrypt...</translation>
    </message>
    <message>
        <source>&amp;Wipe...</source>
        <translation>&amp;Wipe...</translation>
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
        <translation>User &amp;Passwords...</translation>
    </message>
    <message>
        <source>&amp;Bilschirm sperren...</source>
        <translation>&amp;Lock Screen...</translation>
    </message>
    <message>
        <source>F1=&amp;Hilfe</source>
        <translation>F1=&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Inhalt</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <source>Dateien &amp;auswählen</source>
        <translation>&amp;Selecting Files</translation>
    </message>
    <message>
        <source>Datei(en) &amp;chiffrieren</source>
        <translation>&amp;Encrypting Files</translation>
    </message>
    <message>
        <source>Datei &amp;dechiffrieren</source>
        <translation>&amp;Decrypting Files</translation>
    </message>
    <message>
        <source>Datei(en) &amp;vernichten</source>
        <translation>&amp;Wiping Files</translation>
    </message>
    <message>
        <source>&amp;Hilfe benutzen</source>
        <translation>&amp;Using Help</translation>
    </message>
    <message>
        <source>Inf&amp;o...</source>
        <translation>&amp;About...</translation>
    </message>
</context>
</TS>
