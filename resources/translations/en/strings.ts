<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>KVX32 strings</name>
    <message>
        <source>Geben Sie Ihr Passwort ein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eingegebene Passwörter stimmen nicht überein. Wiederholen Sie Ihre Eingabe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Datei </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler beim Anlegen der Datei </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler beim Löschen der Datei </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zu wenig freier Platz auf Datenträger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler beim Abfragen von Datum und Zeit von </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler beim Abfragen der Dateiattribute von </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler beim Setzen der Dateiattribute von </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler beim Schreiben der Datei </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ungültiger Dateiheader</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CRC Fehler in Archivdatei </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler beim Lesen der Datei </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geben Sie den Namen der Ausgabedatei ein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbekanntes Archivformat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler beim Allocieren der verketteten Listen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notwendiger temporärer Platz reicht auf keinen Ihrer Platten zur Durchführung der Operation aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ungültiges Benutzerpasswort ! Wählen Sie ein neues</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Falsches DES I Passwort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passwort für Single DES fehlt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passwort für Double DES fehlt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passwort für Triple DES fehlt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warnung : Ihre aktuelle Datei-Auswahl könnte Ihre chiffrierte Datei enthalten. Entfernen Sie diese vor dem Löschen der Auswahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler bei Abfrage der Disk Charakteristik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler beim Setzen des Datums der Ausgabedatei: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei existiert nicht: </source>
        <translation>File does not exist: </translation>
    </message>
    <message>
        <source>Datei ist schreibgeschützt: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kann das Verzeinis nicht wechseln: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kann die Datei nicht umbenennen: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es sind Fehler aufgetreten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kann auf diesem Datenträger keine Dateien löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ungültiger Ausgabe Dateiname </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>                                                            </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausgewählte Dateien chiffrieren </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausgewählte Datei dechiffrieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausgewählte Dateien vernichten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kryvox für Windows beenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzeigen und Ändern der Kryvox - Einstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kryvox Hilfethemen anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erzeuge selbstextraierende Ausgabedatei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hilfe zum Thema Dateien chiffrieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hilfe zum Thema Datei dechiffrieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hilfe zum Thema Dateien vernichten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hilfe zum Benutzen des Hilfssystems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzeigen der System Umgebung, der Version und des Copyrights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Markiert, wenn ausgewählte Datei nicht chiffriert ist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Markiert, wenn ausgewählte Datei chiffriert ist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feld für Eingabe Dateiname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Markiert, wenn Dateien nach XOR (de) chiffriert werden sollen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Markiert, wenn Dateien nach DES (de) chiffriert werden sollen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dialog für die Auswahl der Dateien öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feld für Ausgabe Dateiname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dateien im ausgewählten Verzeichnis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directories im ausgewählten Verzeichnis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kryvox für Windows</source>
        <translation>Kryvox for Windows</translation>
    </message>
    <message>
        <source>Erzeuge Kryvox kompatible Ausgabedatei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accelerators</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> existiert schon!  Überschreiben ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ist nach dieser Operation unwiederbringlich verloren! Trotzdem fortsetzen ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qt </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linux </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freier Speicher </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freie Ressourcen </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dateien im markierten Verzeichnis rekursiv auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Dateien markieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Markierung zurücknehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dateiliste mit markierten Dateien aktualisieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Markierte Dateien aus Liste entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Dateien aus Liste entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liste der ausgewählten Dateien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auswahl Dialog verlassen und Auswahl übernehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auswahl Dialog abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hilfe zum Thema Dateiauswahl anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information zur aktuellen Auswahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Verzeichnis für Auswahl setzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOS EXE-Datei. Keine Informationen verfügbar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht ausführbare Datei. Keine Informationen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows Datei. Keine Informationen verfügbar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie müssen vor der Chiffrierung ein gültiges StartDirectory auswählen !. Betätigen Sie Abbruch um den Dialog abzubrechen !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei mit dem Namen </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betätigen Sie den Ja-Schalter um die Operation abzubrechen !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kann nicht in das ausgewählte Directory wechseln, Abbruch ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Markiert, wenn gültige Dateiauswahl vorhanden ist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hilfe zum Thema Dateien auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geben Sie eine gültige Dateiextension ein:
 3 Zeichen (Ziffer oder Zahl) ohne führenden Punkt (.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ist schreibgeschützt. Trotzdem löschen ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kryvox kann nicht auf sich selbst kopiert werden und wird übersprungen !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Eingabedatei kann nicht auf sich selbst kopiert werden und wird übersprungen !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ist eine chiffrierte Datei. Alle selektierten Dateien werden dieser Datei hinzugefügt, gleichnamige ersetzt !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erfolgreich beendet</source>
        <translation>Completed successfully</translation>
    </message>
    <message>
        <source>Operation abgebrochen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betätigen Sie die Taste F1 um weitere Hilfe zu erhalten !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speicherkapazität der Listbox unter 16 Bit Windows erschöpft!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Passwort für die Chiffrierung setzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>!! Vorsicht !!
Das aktuelle Benutzer Passwort stimmt nicht mit dem gespeicherten überein !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verriegelt den Bildschirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Markiert, wenn Dateien nach Doppel-DES (de) chiffriert werden sollen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Markiert, wenn Dateien nach Dreifach-DES (de) chiffriert werden sollen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diese Datei wurde mit Kryvox chiffriert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzeigen bzw. Ändern der Datei - Suchkriterien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(länger als 255 Bytes) !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(ein Dateiname enthält kein &quot;/&quot;) !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(ein Dateiname enthält kein Nullzeichen) !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(&quot;.&quot; und &quot;..&quot; sind keine Dateinamen) !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linux Programm (ELF). Keine Informationen verfügbar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linux Bibliothek (ELF Shared Library). Keine Informationen verfügbar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die untere Liste ist leer. Übernehmen Sie Dateien mit &quot;alles&quot; oder &quot;markierte&quot; in die untere Liste, oder brechen Sie ab.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diese markierten Dateien erfüllen die Suchkriterien nicht und wurden nicht übernommen:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
