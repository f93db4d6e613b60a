<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="nn_NO">
<context>
    <name>Kommandolinje</name>
    <message>
        <source>For mange argument.</source>
        <translation>For mange argument.</translation>
    </message>
    <message>
        <source>Ukjend kommando: %1</source>
        <translation>Ukjend kommando: %1</translation>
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
        <translation>Bruk: durmo KOMMANDO

Kommandoar:
  eksporter [FIL]   skriv timeplanfila til FIL, eller til standard ut
  importer FIL      byt ut den lagra veka med veka i fila
  nullstill         tøm alle fem vekedagane
  neste [--json]    kva er neste fag?
  slutt [--json]    når er timen ferdig?
  --help            vis denne hjelpa
  --version         vis versjonen

Innstillingane ligg i $XDG_CONFIG_HOME/durmo (vanlegvis ~/.config/durmo).
</translation>
    </message>
    <message>
        <source>Skriv «durmo --help» for hjelp.</source>
        <translation>Skriv «durmo --help» for hjelp.</translation>
    </message>
    <message>
        <source>Timeplanen i %1 kan ikkje lesast eller skrivast. Sjå at fila og mappa finst og at du har løyve til dei.</source>
        <translation>Timeplanen i %1 kan ikkje lesast eller skrivast. Sjå at fila og mappa finst og at du har løyve til dei.</translation>
    </message>
    <message>
        <source>Kunne ikkje skrive til %1: %2</source>
        <translation>Kunne ikkje skrive til %1: %2</translation>
    </message>
    <message>
        <source>Kva fil skal importerast?</source>
        <translation>Kva fil skal importerast?</translation>
    </message>
    <message>
        <source>Denne fila kan ikkje importerast.</source>
        <translation>Denne fila kan ikkje importerast.</translation>
    </message>
    <message>
        <source>Ukjend argument: %1</source>
        <translation>Ukjend argument: %1</translation>
    </message>
    <message>
        <source>Neste fag er %1 klokka %2.</source>
        <translation>Neste fag er %1 klokka %2.</translation>
    </message>
    <message>
        <source>Det er ikkje noko neste fag i dag.</source>
        <translation>Det er ikkje noko neste fag i dag.</translation>
    </message>
    <message>
        <source>%1 er ferdig klokka %2.</source>
        <translation>%1 er ferdig klokka %2.</translation>
    </message>
    <message>
        <source>Ingen time har byrja i dag.</source>
        <translation>Ingen time har byrja i dag.</translation>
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
        <translation>Norsk (BM)</translation>
    </message>
    <message>
        <source>Norsk (NN)</source>
        <translation>Norsk (NN)</translation>
    </message>
</context>
</TS>