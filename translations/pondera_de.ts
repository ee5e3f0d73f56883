<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Language</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>Pondera will speak this language from its next start.</source>
        <translation>Pondera spricht diese Sprache ab dem nächsten Start.</translation>
    </message>
</context>
</TS>
