<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>KVX32 strings</name>
    <message>
        <source>Geben Sie Ihr Passwort ein</source>
        <translation>Enter your password</translation>
    </message>
    <message>
        <source>Eingegebene Passwörter stimmen nicht überein. Wiederholen Sie Ihre Eingabe</source>
        <translation>The passwords you entered do not match. Enter them again</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Datei </source>
        <translation>Error opening file </translation>
    </message>
    <message>
        <source>Fehler beim Anlegen der Datei </source>
        <translation>Error creating file </translation>
    </message>
    <message>
        <source>Fehler beim Löschen der Datei </source>
        <translation>Error deleting file </translation>
    </message>
    <message>
        <source>Zu wenig freier Platz auf Datenträger</source>
        <translation>Not enough free space on the disk</translation>
    </message>
    <message>
        <source>Fehler beim Abfragen von Datum und Zeit von </source>
        <translation>Error reading the date and time of </translation>
    </message>
    <message>
        <source>Fehler beim Abfragen der Dateiattribute von </source>
        <translation>Error reading the file attributes of </translation>
    </message>
    <message>
        <source>Fehler beim Setzen der Dateiattribute von </source>
        <translation>Error setting the file attributes of </translation>
    </message>
    <message>
        <source>Fehler beim Schreiben der Datei </source>
        <translation>Error writing file </translation>
    </message>
    <message>
        <source>Ungültiger Dateiheader</source>
        <translation>Invalid file header</translation>
    </message>
    <message>
        <source>CRC Fehler in Archivdatei </source>
        <translation>CRC error in archive </translation>
    </message>
    <message>
        <source>Fehler beim Lesen der Datei </source>
        <translation>Error reading file </translation>
    </message>
    <message>
        <source>Geben Sie den Namen der Ausgabedatei ein</source>
        <translation>Enter the name of the output file</translation>
    </message>
    <message>
        <source>Unbekanntes Archivformat</source>
        <translation>Unknown archive format</translation>
    </message>
    <message>
        <source>Fehler beim Allocieren der verketteten Listen</source>
        <translation>Error allocating the linked lists</translation>
    </message>
    <message>
        <source>Notwendiger temporärer Platz reicht auf keinen Ihrer Platten zur Durchführung der Operation aus</source>
        <translation>None of your disks has enough temporary space for the operation</translation>
    </message>
    <message>
        <source>Ungültiges Benutzerpasswort ! Wählen Sie ein neues</source>
        <translation>Invalid user password! Choose a new one</translation>
    </message>
    <message>
        <source>Falsches DES I Passwort</source>
        <translation>Wrong DES I password</translation>
    </message>
    <message>
        <source>Passwort für Single DES fehlt</source>
        <translation>Password for Single DES is missing</translation>
    </message>
    <message>
        <source>Passwort für Double DES fehlt</source>
        <translation>Password for Double DES is missing</translation>
    </message>
    <message>
        <source>Passwort für Triple DES fehlt</source>
        <translation>Password for Triple DES is missing</translation>
    </message>
    <message>
        <source>Warnung : Ihre aktuelle Datei-Auswahl könnte Ihre chiffrierte Datei enthalten. Entfernen Sie diese vor dem Löschen der Auswahl</source>
        <translation>Warning: your current file selection may contain your encrypted file. Remove it before you wipe the selection</translation>
    </message>
    <message>
        <source>Fehler bei Abfrage der Disk Charakteristik</source>
        <translation>Error querying the disk characteristics</translation>
    </message>
    <message>
        <source>Fehler beim Setzen des Datums der Ausgabedatei: </source>
        <translation>Error setting the date of the output file: </translation>
    </message>
    <message>
        <source>Datei existiert nicht: </source>
        <translation>File does not exist: </translation>
    </message>
    <message>
        <source>Datei ist schreibgeschützt: </source>
        <translation>File is read-only: </translation>
    </message>
    <message>
        <source>Kann das Verzeinis nicht wechseln: </source>
        <translation>Cannot change to directory: </translation>
    </message>
    <message>
        <source>Kann die Datei nicht umbenennen: </source>
        <translation>Cannot rename file: </translation>
    </message>
    <message>
        <source>Es sind Fehler aufgetreten</source>
        <translation>Errors have occurred</translation>
    </message>
    <message>
        <source>Kann auf diesem Datenträger keine Dateien löschen</source>
        <translation>Cannot delete files on this disk</translation>
    </message>
    <message>
        <source>Ungültiger Ausgabe Dateiname </source>
        <translation>Invalid output file name </translation>
    </message>
    <message>
        <source>                                                            </source>
        <translation>                                                            </translation>
    </message>
    <message>
        <source>Ausgewählte Dateien chiffrieren </source>
        <translation>Encrypt the selected files </translation>
    </message>
    <message>
        <source>Ausgewählte Datei dechiffrieren</source>
        <translation>Decrypt the selected file</translation>
    </message>
    <message>
        <source>Ausgewählte Dateien vernichten</source>
        <translation>Wipe the selected files</translation>
    </message>
    <message>
        <source>Kryvox für Windows beenden</source>
        <translation>Exit Kryvox for Windows</translation>
    </message>
    <message>
        <source>Anzeigen und Ändern der Kryvox - Einstellungen</source>
        <translation>View and change the Kryvox settings</translation>
    </message>
    <message>
        <source>Kryvox Hilfethemen anzeigen</source>
        <translation>Show the Kryvox help topics</translation>
    </message>
    <message>
        <source>Erzeuge selbstextraierende Ausgabedatei</source>
        <translation>Create a self-extracting output file</translation>
    </message>
    <message>
        <source>Hilfe zum Thema Dateien chiffrieren</source>
        <translation>Help on encrypting files</translation>
    </message>
    <message>
        <source>Hilfe zum Thema Datei dechiffrieren</source>
        <translation>Help on decrypting a file</translation>
    </message>
    <message>
        <source>Hilfe zum Thema Dateien vernichten</source>
        <translation>Help on wiping files</translation>
    </message>
    <message>
        <source>Hilfe zum Benutzen des Hilfssystems</source>
        <translation>Help on using the help system</translation>
    </message>
    <message>
        <source>Anzeigen der System Umgebung, der Version und des Copyrights</source>
        <translation>Show the system environment, the version and the copyright</translation>
    </message>
    <message>
        <source>Markiert, wenn ausgewählte Datei nicht chiffriert ist</source>
        <translation>Checked when the selected file is not encrypted</translation>
    </message>
    <message>
        <source>Markiert, wenn ausgewählte Datei chiffriert ist</source>
        <translation>Checked when the selected file is encrypted</translation>
    </message>
    <message>
        <source>Feld für Eingabe Dateiname</source>
        <translation>Field for the input file name</translation>
    </message>
    <message>
        <source>Markiert, wenn Dateien nach XOR (de) chiffriert werden sollen</source>
        <translation>Checked to encrypt (or decrypt) files by XOR</translation>
    </message>
    <message>
        <source>Markiert, wenn Dateien nach DES (de) chiffriert werden sollen</source>
        <translation>Checked to encrypt (or decrypt) files by DES</translation>
    </message>
    <message>
        <source>Dialog für die Auswahl der Dateien öffnen</source>
        <translation>Open the dialog for selecting files</translation>
    </message>
    <message>
        <source>Feld für Ausgabe Dateiname</source>
        <translation>Field for the output file name</translation>
    </message>
    <message>
        <source>Dateien im ausgewählten Verzeichnis</source>
        <translation>Files in the selected directory</translation>
    </message>
    <message>
        <source>Directories im ausgewählten Verzeichnis</source>
        <translation>Directories in the selected directory</translation>
    </message>
    <message>
        <source>Kryvox für Windows</source>
        <translation>Kryvox for Windows</translation>
    </message>
    <message>
        <source>Erzeuge Kryvox kompatible Ausgabedatei</source>
        <translation>Create a Kryvox-compatible output file</translation>
    </message>
    <message>
        <source> existiert schon!  Überschreiben ?</source>
        <translation> already exists!  Overwrite it?</translation>
    </message>
    <message>
        <source> ist nach dieser Operation unwiederbringlich verloren! Trotzdem fortsetzen ?</source>
        <translation> will be lost for good after this operation! Continue anyway?</translation>
    </message>
    <message>
        <source>Qt </source>
        <translation>Qt </translation>
    </message>
    <message>
        <source>Linux </source>
        <translation>Linux </translation>
    </message>
    <message>
        <source>Freier Speicher </source>
        <translation>Free memory </translation>
    </message>
    <message>
        <source>Freie Ressourcen </source>
        <translation>Free resources </translation>
    </message>
    <message>
        <source>Dateien im markierten Verzeichnis rekursiv auswählen</source>
        <translation>Select the files of the marked directory and its subdirectories</translation>
    </message>
    <message>
        <source>Alle Dateien markieren</source>
        <translation>Mark all files</translation>
    </message>
    <message>
        <source>Markierung zurücknehmen</source>
        <translation>Clear the marks</translation>
    </message>
    <message>
        <source>Dateiliste mit markierten Dateien aktualisieren</source>
        <translation>Update the file list with the marked files</translation>
    </message>
    <message>
        <source>Markierte Dateien aus Liste entfernen</source>
        <translation>Remove the marked files from the list</translation>
    </message>
    <message>
        <source>Alle Dateien aus Liste entfernen</source>
        <translation>Remove all files from the list</translation>
    </message>
    <message>
        <source>Liste der ausgewählten Dateien</source>
        <translation>List of the selected files</translation>
    </message>
    <message>
        <source>Auswahl Dialog verlassen und Auswahl übernehmen</source>
        <translation>Leave the selection dialog and take the selection</translation>
    </message>
    <message>
        <source>Auswahl Dialog abbrechen</source>
        <translation>Cancel the selection dialog</translation>
    </message>
    <message>
        <source>Hilfe zum Thema Dateiauswahl anzeigen</source>
        <translation>Show help on the file selection</translation>
    </message>
    <message>
        <source>Information zur aktuellen Auswahl</source>
        <translation>Information on the current selection</translation>
    </message>
    <message>
        <source>Start Verzeichnis für Auswahl setzen</source>
        <translation>Set the start directory of the selection</translation>
    </message>
    <message>
        <source>DOS EXE-Datei. Keine Informationen verfügbar.</source>
        <translation>DOS EXE file. No information available.</translation>
    </message>
    <message>
        <source>Nicht ausführbare Datei. Keine Informationen.</source>
        <translation>Not an executable file. No information.</translation>
    </message>
    <message>
        <source>Windows Datei. Keine Informationen verfügbar.</source>
        <translation>Windows file. No information available.</translation>
    </message>
    <message>
        <source>Sie müssen vor der Chiffrierung ein gültiges StartDirectory auswählen !. Betätigen Sie Abbruch um den Dialog abzubrechen !</source>
        <translation>You must choose a valid start directory before encrypting! Press Cancel to cancel the dialog!</translation>
    </message>
    <message>
        <source>Die Datei mit dem Namen </source>
        <translation>The file named </translation>
    </message>
    <message>
        <source>Betätigen Sie den Ja-Schalter um die Operation abzubrechen !</source>
        <translation>Press the Yes button to cancel the operation!</translation>
    </message>
    <message>
        <source>Kann nicht in das ausgewählte Directory wechseln, Abbruch ...</source>
        <translation>Cannot change to the selected directory, aborting ...</translation>
    </message>
    <message>
        <source>Markiert, wenn gültige Dateiauswahl vorhanden ist</source>
        <translation>Checked when there is a valid file selection</translation>
    </message>
    <message>
        <source>Hilfe zum Thema Dateien auswählen</source>
        <translation>Help on selecting files</translation>
    </message>
    <message>
        <source>Geben Sie eine gültige Dateiextension ein:
 3 Zeichen (Ziffer oder Zahl) ohne führenden Punkt (.)</source>
        <translation>Enter a valid file extension:
 3 characters (letters or digits) without a leading dot (.)</translation>
    </message>
    <message>
        <source> ist schreibgeschützt. Trotzdem löschen ?</source>
        <translation> is read-only. Delete it anyway?</translation>
    </message>
    <message>
        <source>Kryvox kann nicht auf sich selbst kopiert werden und wird übersprungen !</source>
        <translation>Kryvox cannot be copied onto itself and is skipped!</translation>
    </message>
    <message>
        <source>Die Eingabedatei kann nicht auf sich selbst kopiert werden und wird übersprungen !</source>
        <translation>The input file cannot be copied onto itself and is skipped!</translation>
    </message>
    <message>
        <source> ist eine chiffrierte Datei. Alle selektierten Dateien werden dieser Datei hinzugefügt, gleichnamige ersetzt !</source>
        <translation> is an encrypted file. All selected files will be added to it, replacing those of the same name!</translation>
    </message>
    <message>
        <source>Erfolgreich beendet</source>
        <translation>Completed successfully</translation>
    </message>
    <message>
        <source>Operation abgebrochen</source>
        <translation>Operation cancelled</translation>
    </message>
    <message>
        <source>Betätigen Sie die Taste F1 um weitere Hilfe zu erhalten !</source>
        <translation>Press F1 for more help!</translation>
    </message>
    <message>
        <source>Speicherkapazität der Listbox unter 16 Bit Windows erschöpft!</source>
        <translation>List box capacity under 16-bit Windows exhausted!</translation>
    </message>
    <message>
        <source>Default Passwort für die Chiffrierung setzen</source>
        <translation>Set the default password for encrypting</translation>
    </message>
    <message>
        <source>!! Vorsicht !!
Das aktuelle Benutzer Passwort stimmt nicht mit dem gespeicherten überein !</source>
        <translation>!! Caution !!
The current user password does not match the saved one!</translation>
    </message>
    <message>
        <source>Verriegelt den Bildschirm</source>
        <translation>Locks the screen</translation>
    </message>
    <message>
        <source>Markiert, wenn Dateien nach Doppel-DES (de) chiffriert werden sollen</source>
        <translation>Checked to encrypt (or decrypt) files by double DES</translation>
    </message>
    <message>
        <source>Markiert, wenn Dateien nach Dreifach-DES (de) chiffriert werden sollen</source>
        <translation>Checked to encrypt (or decrypt) files by triple DES</translation>
    </message>
    <message>
        <source>Diese Datei wurde mit Kryvox chiffriert</source>
        <translation>This file was encrypted with Kryvox</translation>
    </message>
    <message>
        <source>Anzeigen bzw. Ändern der Datei - Suchkriterien</source>
        <translation>View or change the file search criteria</translation>
    </message>
    <message>
        <source>(länger als 255 Bytes) !</source>
        <translation>(longer than 255 bytes)!</translation>
    </message>
    <message>
        <source>(ein Dateiname enthält kein &quot;/&quot;) !</source>
        <translation>(a file name contains no "/")!</translation>
    </message>
    <message>
        <source>(ein Dateiname enthält kein Nullzeichen) !</source>
        <translation>(a file name contains no null character)!</translation>
    </message>
    <message>
        <source>(&quot;.&quot; und &quot;..&quot; sind keine Dateinamen) !</source>
        <translation>("." and ".." are not file names)!</translation>
    </message>
    <message>
        <source>Linux Programm (ELF). Keine Informationen verfügbar.</source>
        <translation>Linux program (ELF). No information available.</translation>
    </message>
    <message>
        <source>Linux Bibliothek (ELF Shared Library). Keine Informationen verfügbar.</source>
        <translation>Linux library (ELF shared library). No information available.</translation>
    </message>
    <message>
        <source>Die untere Liste ist leer. Übernehmen Sie Dateien mit &quot;alles&quot; oder &quot;markierte&quot; in die untere Liste, oder brechen Sie ab.</source>
        <translation>The lower list is empty. Move files into it with "all" or "marked", or cancel.</translation>
    </message>
    <message>
        <source>Diese markierten Dateien erfüllen die Suchkriterien nicht und wurden nicht übernommen:</source>
        <translation>These marked files do not meet the search criteria and were not taken:</translation>
    </message>
    <message>
        <source>&gt;&gt; Auswahl Liste &lt;&lt;</source>
        <translation>&gt;&gt; Selection list &lt;&lt;</translation>
    </message>
    <message>
        <source>Geschlossenes Schloss</source>
        <translation>Closed lock</translation>
    </message>
    <message>
        <source>Haken</source>
        <translation>Check mark</translation>
    </message>
    <message>
        <source>Kreuz (links)</source>
        <translation>Cross (left)</translation>
    </message>
    <message>
        <source>Kreuz (rechts)</source>
        <translation>Cross (right)</translation>
    </message>
    <message>
        <source>Markierte Zeilen in die untere Liste</source>
        <translation>Marked lines to the lower list</translation>
    </message>
    <message>
        <source>Alle Zeilen in die untere Liste</source>
        <translation>All lines to the lower list</translation>
    </message>
    <message>
        <source>Alle Zeilen in die obere Liste</source>
        <translation>All lines to the upper list</translation>
    </message>
    <message>
        <source>Markierte Zeilen in die obere Liste</source>
        <translation>Marked lines to the upper list</translation>
    </message>
    <message>
        <source>Chiffrieren</source>
        <translation>Encrypting</translation>
    </message>
    <message>
        <source>Dechiffrieren</source>
        <translation>Decrypting</translation>
    </message>
    <message>
        <source>Mischen</source>
        <translation>Merging</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Copying</translation>
    </message>
    <message>
        <source>Schreiben von SFX Header</source>
        <translation>Writing the SFX header</translation>
    </message>
    <message>
        <source>Vernichten</source>
        <translation>Wiping</translation>
    </message>
    <message>
        <source>einfaches Löschen</source>
        <translation>Deleting without wiping</translation>
    </message>
    <message>
        <source>Leere Verzeichnisse werden entfernt</source>
        <translation>Removing empty directories</translation>
    </message>
    <message>
        <source>0 Datei  ,     %1 KByte</source>
        <translation>0 files,     %1 KB</translation>
    </message>
    <message>
        <source>%1 Datei  ,     %2 KByte</source>
        <translation>%1 file,      %2 KB</translation>
    </message>
    <message>
        <source>%1 Dateien,     %2 KByte</source>
        <translation>%1 files,     %2 KB</translation>
    </message>
    <message>
        <source>%1 !</source>
        <translation>%1!</translation>
    </message>
    <message>
        <source>Fehler beim Allocieren von Speicher</source>
        <translation>Error allocating memory</translation>
    </message>
    <message>
        <source>Fehler beim Sperren eines SpeicherSegments</source>
        <translation>Error locking a memory segment</translation>
    </message>
    <message>
        <source>Fehler beim Laden einer StringRessource</source>
        <translation>Error loading a string resource</translation>
    </message>
</context>
</TS>
