<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Window layer</name>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Frage</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>Help files</name>
    <message>
        <source>KVX32G.HLP</source>
        <translation>KVX32E.HLP</translation>
    </message>
    <message>
        <source>WinHelp.hlp</source>
        <translation>WinHelpE.hlp</translation>
    </message>
</context>
<context>
    <name>Help window</name>
    <message>
        <source>&amp;Inhalt</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <source>&amp;Zurück</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>&amp;Schließen</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <source>Hilfe - %1</source>
        <translation>Help - %1</translation>
    </message>
    <message>
        <source>Hilfedatei nicht gefunden</source>
        <translation>Help file not found</translation>
    </message>
    <message>
        <source>Die Hilfedatei %1 kann nicht geöffnet werden.</source>
        <translation>The help file %1 cannot be opened.</translation>
    </message>
</context>
</TS>
