<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Language</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>Pondera will speak this language from its next start.</source>
        <translation>Pondera parlera cette langue dès son prochain démarrage.</translation>
    </message>
</context>
</TS>
