<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en">
<context>
    <name>Kommandolinje</name>
    <message>
        <source>For mange argument.</source>
        <translation>Too many arguments.</translation>
    </message>
    <message>
        <source>Ukjend kommando: %1</source>
        <translation>Unknown command: %1</translation>
    </message>
    <message>
        <source>Bruk: durmo KOMMANDO

Kommandoar:
  eksporter [FIL]   skriv timeplanfila til FIL, eller til standard ut
  importer FIL      byt ut den lagra veka med veka i fila
  nullstill         tøm alle fem vekedagane
  neste [--json]    kva er neste fag?
  slutt [--json]    når er timen ferdig?
  --help            vis denne hjelpa
  --version         vis versjonen

Innstillingane ligg i $XDG_CONFIG_HOME/durmo (vanlegvis ~/.config/durmo).
</source>
        <translation>Usage: durmo COMMAND

Commands:
  eksporter [FILE]  write the timetable file to FILE, or to standard output
  importer FILE     replace the stored week with the week in the file
  nullstill         empty all five weekdays
  neste [--json]    what is the next subject?
  slutt [--json]    when is this class finished?
  --help            show this help
  --version         show the version

Settings are kept in $XDG_CONFIG_HOME/durmo (usually ~/.config/durmo).
</translation>
    </message>
    <message>
        <source>Skriv «durmo --help» for hjelp.</source>
        <translation>Run “durmo --help” for help.</translation>
    </message>
    <message>
        <source>Timeplanen i %1 kan ikkje lesast eller skrivast. Sjå at fila og mappa finst og at du har løyve til dei.</source>
        <translation>The timetable in %1 cannot be read or written. Check that the file and its folder exist and that you have permission to use them.</translation>
    </message>
    <message>
        <source>Kunne ikkje skrive til %1: %2</source>
        <translation>Could not write to %1: %2</translation>
    </message>
    <message>
        <source>Kva fil skal importerast?</source>
        <translation>Which file should be imported?</translation>
    </message>
    <message>
        <source>Denne fila kan ikkje importerast.</source>
        <translation>This file can't be imported.</translation>
    </message>
    <message>
        <source>Ukjend argument: %1</source>
        <translation>Unknown argument: %1</translation>
    </message>
    <message>
        <source>Neste fag er %1 klokka %2.</source>
        <translation>The next subject is %1 at %2.</translation>
    </message>
    <message>
        <source>Det er ikkje noko neste fag i dag.</source>
        <translation>There is no next subject today.</translation>
    </message>
    <message>
        <source>%1 er ferdig klokka %2.</source>
        <translation>%1 is finished at %2.</translation>
    </message>
    <message>
        <source>Ingen time har byrja i dag.</source>
        <translation>No class has started today.</translation>
    </message>
</context>
<context>
    <name>LanguageManager</name>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Norsk (BM)</source>
        <translation>Norwegian (Bokmål)</translation>
    </message>
    <message>
        <source>Norsk (NN)</source>
        <translation>Norwegian (Nynorsk)</translation>
    </message>
</context>
</TS>