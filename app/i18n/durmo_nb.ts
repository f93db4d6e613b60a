<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="nb_NO">
<context>
    <name>Kommandolinje</name>
    <message>
        <source>For mange argument.</source>
        <translation>For mange argumenter.</translation>
    </message>
    <message>
        <source>Ukjend kommando: %1</source>
        <translation>Ukjent kommando: %1</translation>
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

Kommandoer:
  eksporter [FIL]   skriv timeplanfilen til FIL, eller til standard ut
  importer FIL      bytt ut den lagrede uken med uken i filen
  nullstill         tøm alle fem ukedagene
  neste [--json]    hva er neste fag?
  slutt [--json]    når er timen ferdig?
  --help            vis denne hjelpen
  --version         vis versjonen

Innstillingene ligger i $XDG_CONFIG_HOME/durmo (vanligvis ~/.config/durmo).
</translation>
    </message>
    <message>
        <source>Skriv «durmo --help» for hjelp.</source>
        <translation>Skriv «durmo --help» for hjelp.</translation>
    </message>
    <message>
        <source>Timeplanen i %1 kan ikkje lesast eller skrivast. Sjå at fila og mappa finst og at du har løyve til dei.</source>
        <translation>Timeplanen i %1 kan ikke leses eller skrives. Sjekk at filen og mappen finnes og at du har tilgang til dem.</translation>
    </message>
    <message>
        <source>Kunne ikkje skrive til %1: %2</source>
        <translation>Kunne ikke skrive til %1: %2</translation>
    </message>
    <message>
        <source>Kva fil skal importerast?</source>
        <translation>Hvilken fil skal importeres?</translation>
    </message>
    <message>
        <source>Denne fila kan ikkje importerast.</source>
        <translation>Denne filen kan ikke importeres.</translation>
    </message>
    <message>
        <source>Ukjend argument: %1</source>
        <translation>Ukjent argument: %1</translation>
    </message>
    <message>
        <source>Neste fag er %1 klokka %2.</source>
        <translation>Neste fag er %1 klokken %2.</translation>
    </message>
    <message>
        <source>Det er ikkje noko neste fag i dag.</source>
        <translation>Det er ikke noe neste fag i dag.</translation>
    </message>
    <message>
        <source>%1 er ferdig klokka %2.</source>
        <translation>%1 er ferdig klokken %2.</translation>
    </message>
    <message>
        <source>Ingen time har byrja i dag.</source>
        <translation>Ingen time har begynt i dag.</translation>
    </message>
</context>
<context>
    <name>LanguageManager</name>
    <message>
        <source>English</source>
        <translation>Engelsk</translation>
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