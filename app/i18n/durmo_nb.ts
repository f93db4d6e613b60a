<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO">
<context>
    <name>ActionCelle</name>
    <message>
        <source>Kan ikkje angrast</source>
        <translation>Kan ikke angres</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>Vekedagar</source>
        <translation>Ukedager</translation>
    </message>
    <message>
        <source>Legg til fag på måndag</source>
        <translation>Legg til fag på mandag</translation>
    </message>
    <message>
        <source>Legg til fag på tysdag</source>
        <translation>Legg til fag på tirsdag</translation>
    </message>
    <message>
        <source>Legg til fag på onsdag</source>
        <translation>Legg til fag på onsdag</translation>
    </message>
    <message>
        <source>Legg til fag på torsdag</source>
        <translation>Legg til fag på torsdag</translation>
    </message>
    <message>
        <source>Legg til fag på fredag</source>
        <translation>Legg til fag på fredag</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Avslutt Durmo</source>
        <translation>Avslutt Durmo</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Lukk vindauget</source>
        <translation>Lukk vinduet</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Nytt fag på dagen som syner</source>
        <translation>Nytt fag på dagen som vises</translation>
    </message>
    <message>
        <source>F10 eller Ctrl+,</source>
        <translation>F10 eller Ctrl+,</translation>
    </message>
    <message>
        <source>Opne menyen</source>
        <translation>Åpne menyen</translation>
    </message>
    <message>
        <source>Alt+Venstre eller Esc</source>
        <translation>Alt+Venstre eller Esc</translation>
    </message>
    <message>
        <source>Gå tilbake</source>
        <translation>Gå tilbake</translation>
    </message>
    <message>
        <source>Ctrl+PgUp</source>
        <translation>Ctrl+PgUp</translation>
    </message>
    <message>
        <source>Førre dag</source>
        <translation>Forrige dag</translation>
    </message>
    <message>
        <source>Ctrl+PgDown</source>
        <translation>Ctrl+PgDown</translation>
    </message>
    <message>
        <source>Neste dag</source>
        <translation>Neste dag</translation>
    </message>
    <message>
        <source>Ctrl+?</source>
        <translation>Ctrl+?</translation>
    </message>
    <message>
        <source>Syn snøggtastane</source>
        <translation>Vis hurtigtastene</translation>
    </message>
</context>
<context>
    <name>Appikon</name>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Glas</source>
        <translation>Glass</translation>
    </message>
    <message>
        <source>Akva</source>
        <translation>Akva</translation>
    </message>
    <message>
        <source>Tropisk</source>
        <translation>Tropisk</translation>
    </message>
    <message>
        <source>Påfugl</source>
        <translation>Påfugl</translation>
    </message>
    <message>
        <source>Djup korall</source>
        <translation>Dyp korall</translation>
    </message>
    <message>
        <source>Tyggegummi</source>
        <translation>Tyggegummi</translation>
    </message>
    <message>
        <source>Regnboge</source>
        <translation>Regnbue</translation>
    </message>
    <message>
        <source>Retro</source>
        <translation>Retro</translation>
    </message>
</context>
<context>
    <name>Bakgrunnsteneste</name>
    <message>
        <source>Fann ingen D-Bus-økt. Durmo-tenesta treng ei skrivebordsøkt.</source>
        <translation>Fant ingen D-Bus-økt. Durmo-tjenesten trenger en skrivebordsøkt.</translation>
    </message>
</context>
<context>
    <name>Dag</name>
    <message>
        <source>man</source>
        <translation>Mandag</translation>
    </message>
    <message>
        <source>tys</source>
        <translation>Tirsdag</translation>
    </message>
    <message>
        <source>ons</source>
        <translation>Onsdag</translation>
    </message>
    <message>
        <source>tor</source>
        <translation>Torsdag</translation>
    </message>
    <message>
        <source>fre</source>
        <translation>Fredag</translation>
    </message>
</context>
<context>
    <name>PaaminningarSide</name>
    <message>
        <source>Påminningar</source>
        <translation>Påminnelser</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>lukk</source>
        <translation>lukk</translation>
    </message>
    <message>
        <source>Ingen påminningar ventar. Slå på ei påminning frå ein time: trykk på timen, så på «Påminnelse».</source>
        <translation>Ingen påminnelser venter. Slå på en påminnelse fra en time: trykk på timen, så på «Påminnelse».</translation>
    </message>
    <message>
        <source>%1, kvar veke</source>
        <translation>%1, hver uke</translation>
    </message>
    <message>
        <source>%1, %2, påminning %3</source>
        <translation>%1, %2, påminnelse %3</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Fjern</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Fjern påminninga for %1</source>
        <translation>Fjern påminnelsen for %1</translation>
    </message>
</context>
<context>
    <name>Paaminningstekst</name>
    <message>
        <source>Du har snart %1.</source>
        <translation>Du har snart %1.</translation>
    </message>
    <message>
        <source>«%1» er avlyst i dag.</source>
        <translation>«%1» er avlyst i dag.</translation>
    </message>
    <message>
        <source>Opne</source>
        <translation>Åpne</translation>
    </message>
</context>
<context>
    <name>TimeplanController</name>
    <message>
        <source>Denne dagen har alt %1 timar, og fleire får ikkje plass. Fjern ein time før du legg til ein ny.</source>
        <translation>Denne dagen har allerede %1 timer, og flere får ikke plass. Fjern en time før du legger til en ny.</translation>
    </message>
</context>
<context>
    <name>TimeplanSide</name>
    <message>
        <source>Ingen timar denne dagen.</source>
        <translation>Ingen timer denne dagen.</translation>
    </message>
    <message>
        <source>«%1» er fjerna</source>
        <translation>«%1» er fjernet</translation>
    </message>
    <message>
        <source>Angre</source>
        <translation>Angre</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Fleire timar nedanfor</source>
        <translation>Flere timer nedenfor</translation>
    </message>
</context>
<context>
    <name>DagvalPopover</name>
    <message>
        <source>Vel frå lista</source>
        <translation>Velg fra listen</translation>
    </message>
    <message>
        <source>Vel dag</source>
        <translation>Velg dag</translation>
    </message>
</context>
<context>
    <name>DetaljController</name>
    <message>
        <source>Fjern</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Vis</source>
        <translation>Vis</translation>
    </message>
    <message>
        <source>Skjul</source>
        <translation>Skjul</translation>
    </message>
    <message>
        <source>Fleire val for «%1»</source>
        <translation>Flere valg for «%1»</translation>
    </message>
</context>
<context>
    <name>DetaljSide</name>
    <message>
        <source>Fag</source>
        <translation>Fag</translation>
    </message>
    <message>
        <source>Fagnamn</source>
        <translation>Fagnavn</translation>
    </message>
    <message>
        <source>Startar</source>
        <translation>Starter</translation>
    </message>
    <message>
        <source>Sluttar</source>
        <translation>Slutter</translation>
    </message>
    <message>
        <source>Avdeling</source>
        <translation>Avdeling</translation>
    </message>
    <message>
        <source>Romnummer</source>
        <translation>Romnummer</translation>
    </message>
    <message>
        <source>Etasje</source>
        <translation>Etasje</translation>
    </message>
    <message>
        <source>Rom</source>
        <translation>Rom</translation>
    </message>
    <message>
        <source>Lærar</source>
        <translation>Lærer</translation>
    </message>
    <message>
        <source>Få påminning</source>
        <translation>Få påminnelse</translation>
    </message>
    <message>
        <source>Fleire val for «%1»</source>
        <translation>Flere valg for «%1»</translation>
    </message>
</context>
<context>
    <name>Fa_Pa_minningSide</name>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Påminnelse</source>
        <translation>Påminnelse</translation>
    </message>
    <message>
        <source>Minn meg på denne timen</source>
        <translation>Minn meg på denne timen</translation>
    </message>
    <message>
        <source>Påminningar kjem fram når skrivebordet kan vise varslingar.</source>
        <translation>Påminnelser kommer fram når skrivebordet kan vise varsler.</translation>
    </message>
    <message>
        <source>Dato</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Dag</source>
        <translation>Dag</translation>
    </message>
    <message>
        <source>Månad</source>
        <translation>Måned</translation>
    </message>
    <message>
        <source>År</source>
        <translation>År</translation>
    </message>
    <message>
        <source>Kvar %1</source>
        <translation>Hver %1</translation>
    </message>
    <message>
        <source>Vel klokkeslett</source>
        <translation>Velg klokkeslett</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Minutt</source>
        <translation>Minutt</translation>
    </message>
    <message>
        <source>Gjenta kvar veke</source>
        <translation>Gjenta hver uke</translation>
    </message>
    <message>
        <source>Dette tidspunktet har alt vore, så påminninga kjem ikkje. Vel ein seinare dag eller eit klokkeslett.</source>
        <translation>Dette tidspunktet har allerede vært, så påminnelsen kommer ikke. Velg en senere dag eller et klokkeslett.</translation>
    </message>
    <message>
        <source>Varslingslyd</source>
        <translation>Varslingslyd</translation>
    </message>
    <message>
        <source>Varslingslyd: %1</source>
        <translation>Varslingslyd: %1</translation>
    </message>
    <message>
        <source>Vel lyd</source>
        <translation>Velg lyd</translation>
    </message>
    <message>
        <source>Vel varslingslyd</source>
        <translation>Velg varslingslyd</translation>
    </message>
    <message>
        <source>Fann ingen lydspelar: påminninga kjem utan lyd.</source>
        <translation>Fant ingen lydspiller: påminnelsen kommer uten lyd.</translation>
    </message>
</context>
<context>
    <name>FagCelle</name>
    <message>
        <source>lærar %1</source>
        <translation>lærer %1</translation>
    </message>
    <message>
        <source>rom %1</source>
        <translation>rom %1</translation>
    </message>
    <message>
        <source>skjult</source>
        <translation>skjult</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nå</translation>
    </message>
    <message>
        <source>neste</source>
        <translation>neste</translation>
    </message>
    <message>
        <source>ferdig</source>
        <translation>ferdig</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nå</translation>
    </message>
    <message>
        <source>Neste</source>
        <translation>Neste</translation>
    </message>
    <message>
        <source>påminning %1</source>
        <translation>påminnelse %1</translation>
    </message>
</context>
<context>
    <name>Hentestatus</name>
    <message>
        <source>veka kunne ikkje lagrast i %1</source>
        <translation>uken kunne ikke lagres i %1</translation>
    </message>
    <message>
        <source>ukjend feil</source>
        <translation>ukjent feil</translation>
    </message>
    <message>
        <source>Kunne ikkje hente veka frå WebUntis: %1. Viser den lagra veka.</source>
        <translation>Kunne ikke hente uken fra WebUntis: %1. Viser den lagrede uken.</translation>
    </message>
</context>
<context>
    <name>Hentestatuslinje</name>
    <message>
        <source>Hentar veka frå WebUntis</source>
        <translation>Henter uken fra WebUntis</translation>
    </message>
    <message>
        <source>Lukk</source>
        <translation>Lukk</translation>
    </message>
</context>
<context>
    <name>IconKnapp</name>
    <message>
        <source>Legg til fag</source>
        <translation>Legg til fag</translation>
    </message>
    <message>
        <source>Meny</source>
        <translation>Meny</translation>
    </message>
</context>
<context>
    <name>KlokkeKontroller</name>
    <message>
        <source>Ingen kode</source>
        <translation>Ingen kode</translation>
    </message>
    <message>
        <source>Kode: %1</source>
        <translation>Kode: %1</translation>
    </message>
    <message>
        <source>Koden gjeld til %1 og kan para éi eining.</source>
        <translation>Koden gjelder til %1 og kan pare én enhet.</translation>
    </message>
    <message>
        <source>Eininga er para, og koden er brukt. Lag ein ny kode for å para ei eining til.</source>
        <translation>Enheten er paret, og koden er brukt. Lag en ny kode for å pare en enhet til.</translation>
    </message>
    <message>
        <source>Koden gjeld ikkje lenger: han har gått ut. Lag ein ny kode.</source>
        <translation>Koden gjelder ikke lenger: den har gått ut. Lag en ny kode.</translation>
    </message>
    <message>
        <source>Durmo lyttar ikkje etter einingar no. Kanskje er port %1 oppteken av eit anna program. Bruk ein ledig port med knappen under.</source>
        <translation>Durmo lytter ikke etter enheter nå. Kanskje er port %1 opptatt av et annet program. Bruk en ledig port med knappen under.</translation>
    </message>
    <message>
        <source>Para einingar: %1. Tilkopla no: %2.</source>
        <translation>Parede enheter: %1. Tilkoblet nå: %2.</translation>
    </message>
    <message>
        <source>Ventar på Durmo-tenesta, som sender timeplanen til einingane …</source>
        <translation>Venter på Durmo-tjenesten, som sender timeplanen til enhetene …</translation>
    </message>
    <message>
        <source>Fann ingen ledig port: %1</source>
        <translation>Fant ingen ledig port: %1</translation>
    </message>
    <message>
        <source>«%1» på %2 vil få timeplanen. Slepp ho inn berre om det er eininga di.</source>
        <translation>«%1» på %2 vil få timeplanen. Slipp den inn bare hvis det er enheten din.</translation>
    </message>
</context>
<context>
    <name>KlokkeSide</name>
    <message>
        <source>Klokke</source>
        <translation>Klokke</translation>
    </message>
    <message>
        <source>Er du sikker</source>
        <translation>Er du sikker?</translation>
    </message>
    <message>
        <source>Er du sikker på at du vil gløyme alle para einingar? Dei må parast på nytt for å få timeplanen.</source>
        <translation>Er du sikker på at du vil glemme alle parede enheter? De må pares på nytt for å få timeplanen.</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>avbryt</source>
        <translation>avbryt</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>lukk</source>
        <translation>lukk</translation>
    </message>
    <message>
        <source>Vis timeplanen på ein telefon eller ei klokke: opne adressa på eininga, og skriv inn koden.</source>
        <translation>Vis timeplanen på en telefon eller klokke: åpne adressen på enheten, og skriv inn koden.</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Adresse: %1</source>
        <translation>Adresse: %1</translation>
    </message>
    <message>
        <source>Kode</source>
        <translation>Kode</translation>
    </message>
    <message>
        <source>Lag ny kode</source>
        <translation>Lag ny kode</translation>
    </message>
    <message>
        <source>Gløym para einingar</source>
        <translation>Glem parede enheter</translation>
    </message>
    <message>
        <source>Open for lokalnettet</source>
        <translation>Åpen for lokalnettet</translation>
    </message>
    <message>
        <source>Slå på for å nå Durmo frå ein telefon eller ei klokke på det same nettverket. Av: berre denne maskina.</source>
        <translation>Slå på for å nå Durmo fra en telefon eller klokke på det samme nettverket. Av: bare denne maskinen.</translation>
    </message>
    <message>
        <source>Bruk ein ledig port</source>
        <translation>Bruk en ledig port</translation>
    </message>
    <message>
        <source>QR-kode med adressa</source>
        <translation>QR-kode med adressen</translation>
    </message>
    <message>
        <source>Alle på lokalnettet kan nå klokkekanalen, og trafikken er ikkje kryptert.</source>
        <translation>Alle på lokalnettet kan nå klokkekanalen, og trafikken er ikke kryptert.</translation>
    </message>
    <message>
        <source>Slepp inn</source>
        <translation>Slipp inn</translation>
    </message>
    <message>
        <source>Avvis</source>
        <translation>Avvis</translation>
    </message>
</context>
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
        <source>Kunne ikkje skrive svaret til standard ut (%1). Send det til ei fil eller eit program som kan ta imot det.</source>
        <translation>Kunne ikke skrive svaret til standard ut (%1). Send det til en fil eller et program som kan ta imot det.</translation>
    </message>
    <message>
        <source>Kva fil skal importerast?</source>
        <translation>Hvilken fil skal importeres?</translation>
    </message>
    <message>
        <source>Ukjend argument: %1</source>
        <translation>Ukjent argument: %1</translation>
    </message>
    <message>
        <source>vis denne hjelpa</source>
        <translation>vis denne hjelpen</translation>
    </message>
    <message>
        <source>vis versjonen</source>
        <translation>vis versjonen</translation>
    </message>
    <message>
        <source>WebUntis-tenaren for denne køyringa</source>
        <translation>WebUntis-tjeneren for denne kjøringen</translation>
    </message>
    <message>
        <source>[FIL]</source>
        <translation>[FIL]</translation>
    </message>
    <message>
        <source>skriv timeplanfila til FIL, eller til standard ut</source>
        <translation>skriv timeplanfilen til FIL, eller til standard ut</translation>
    </message>
    <message>
        <source>FIL</source>
        <translation>FIL</translation>
    </message>
    <message>
        <source>byt ut den lagra veka med veka i fila</source>
        <translation>bytt ut den lagrede uken med uken i filen</translation>
    </message>
    <message>
        <source>tøm alle fem vekedagane</source>
        <translation>tøm alle fem ukedagene</translation>
    </message>
    <message>
        <source>kva er neste fag?</source>
        <translation>hva er neste fag?</translation>
    </message>
    <message>
        <source>når er timen ferdig?</source>
        <translation>når er timen ferdig?</translation>
    </message>
    <message>
        <source>NAMN</source>
        <translation>NAVN</translation>
    </message>
    <message>
        <source>logg inn på skulen og skriv ut id-en hennar</source>
        <translation>logg inn på skolen og skriv ut id-en dens</translation>
    </message>
    <message>
        <source>list klassane ved skulen: id, namn og fullt namn</source>
        <translation>list klassene ved skolen: id, navn og fullt navn</translation>
    </message>
    <message>
        <source>kople til klassen KLASSE ved skulen og hent veka</source>
        <translation>koble til klassen KLASSE ved skolen og hent uken</translation>
    </message>
    <message>
        <source>hent veka til den kopla klassen på nytt</source>
        <translation>hent uken til den tilkoblede klassen på nytt</translation>
    </message>
    <message>
        <source>fjern koplinga og tøm veka</source>
        <translation>fjern koblingen og tøm uken</translation>
    </message>
    <message>
        <source>Bruk: durmo KOMMANDO</source>
        <translation>Bruk: durmo KOMMANDO</translation>
    </message>
    <message>
        <source>Kommandoar:</source>
        <translation>Kommandoer:</translation>
    </message>
    <message>
        <source>Val:</source>
        <translation>Valg:</translation>
    </message>
    <message>
        <source>Innstillingane ligg i $XDG_CONFIG_HOME/durmo (vanlegvis ~/.config/durmo).</source>
        <translation>Innstillingene ligger i $XDG_CONFIG_HOME/durmo (vanligvis ~/.config/durmo).</translation>
    </message>
    <message>
        <source>Kva skule? Skriv namnet på skulen.</source>
        <translation>Hvilken skole? Skriv navnet på skolen.</translation>
    </message>
    <message>
        <source>Skriv namnet på skulen og klassen.</source>
        <translation>Skriv navnet på skolen og klassen.</translation>
    </message>
    <message>
        <source>Skulen har ingen klasse som heiter «%1». Skriv «durmo untis klassar &quot;%2&quot;» for å sjå klassane.</source>
        <translation>Skolen har ingen klasse som heter «%1». Skriv «durmo untis klassar &quot;%2&quot;» for å se klassene.</translation>
    </message>
    <message>
        <source>Klassen er kopla til likevel. Prøv att seinare med «durmo untis oppdater».</source>
        <translation>Klassen er koblet til likevel. Prøv igjen senere med «durmo untis oppdater».</translation>
    </message>
    <message>
        <source>Ingen WebUntis-klasse er kopla til. Kople til ein med «durmo untis kople NAMN KLASSE».</source>
        <translation>Ingen WebUntis-klasse er koblet til. Koble til en med «durmo untis kople NAVN KLASSE».</translation>
    </message>
    <message>
        <source>Kunne ikkje hente timeplanen for veka, så ingen fag er lagra</source>
        <translation>Kunne ikke hente timeplanen for uken, så ingen fag er lagret</translation>
    </message>
    <message>
        <source>Veka har ingen timar, så ingenting er lagra.</source>
        <translation>Uken har ingen timer, så ingenting er lagret.</translation>
    </message>
    <message>
        <source>%1: ingen timar denne veka, den lagra lista er uendra</source>
        <translation>%1: ingen timer denne uken, den lagrede listen er uendret</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n fag lagra</source>
        <translation>
            <numerusform>%1: %n fag lagret</numerusform>
            <numerusform>%1: %n fag lagret</numerusform>
        </translation>
    </message>
    <message>
        <source>WebUntis-skulesøket for denne køyringa</source>
        <translation>WebUntis-skolesøket for denne kjøringen</translation>
    </message>
    <message>
        <source>SØK</source>
        <translation>SØK</translation>
    </message>
    <message>
        <source>finn skulen: namn, adresse, tenar og innloggingsnamn</source>
        <translation>finn skolen: navn, adresse, server og innloggingsnavn</translation>
    </message>
    <message>
        <source>SKULE</source>
        <translation>SKOLE</translation>
    </message>
    <message>
        <source>SKULE KLASSE</source>
        <translation>SKOLE KLASSE</translation>
    </message>
    <message>
        <source>--skule-fra-sok SØK KLASSE</source>
        <translation>--skule-fra-sok SØK KLASSE</translation>
    </message>
    <message>
        <source>det same, med skulen som søket finn</source>
        <translation>det samme, med skolen som søket finner</translation>
    </message>
    <message>
        <source>«%1» er inga WebUntis-adresse. Skriv ho som %2.</source>
        <translation>«%1» er ingen WebUntis-adresse. Skriv den som %2.</translation>
    </message>
    <message>
        <source>%1 treng ei adresse, til dømes %2.</source>
        <translation>%1 trenger en adresse, for eksempel %2.</translation>
    </message>
    <message>
        <source>Kva untis-kommando? Det er sok, skule, klassar, kople, oppdater og fjern.</source>
        <translation>Hvilken untis-kommando? Det er sok, skule, klassar, kople, oppdater og fjern.</translation>
    </message>
    <message>
        <source>SKULE er innloggingsnamnet til skulen eller WebUntis-adressa hennar, slik
nettlesaren viser ho: https://tenar/WebUntis/?school=namn</source>
        <translation>SKOLE er innloggingsnavnet til skolen eller WebUntis-adressen dens, slik
nettleseren viser den: https://server/WebUntis/?school=navn</translation>
    </message>
    <message>
        <source>Kva skule? Skriv namnet på skulen, eller ein del av det.</source>
        <translation>Hvilken skole? Skriv navnet på skolen, eller en del av det.</translation>
    </message>
    <message>
        <source>«%1» er inga WebUntis-adresse til ein skule. Kopier adressa frå nettlesaren når timeplanen til skulen er open; ho ser ut som https://tenar.webuntis.com/WebUntis/?school=namn.</source>
        <translation>«%1» er ingen WebUntis-adresse til en skole. Kopier adressen fra nettleseren når timeplanen til skolen er åpen; den ser ut som https://server.webuntis.com/WebUntis/?school=navn.</translation>
    </message>
    <message>
        <source>Kva skule? Skriv namnet på skulen etter %1.</source>
        <translation>Hvilken skole? Skriv navnet på skolen etter %1.</translation>
    </message>
    <message>
        <source>Fleire skular passar til «%1»:</source>
        <translation>Flere skoler passer til «%1»:</translation>
    </message>
    <message>
        <source>Skriv heile namnet på skulen slik det står der.</source>
        <translation>Skriv hele navnet på skolen slik det står der.</translation>
    </message>
    <message>
        <source>Skulesøket gav ikkje ei brukande adresse for «%1». Lim inn WebUntis-adressa til skulen i staden.</source>
        <translation>Skolesøket ga ingen brukbar adresse for «%1». Lim inn WebUntis-adressen til skolen i stedet.</translation>
    </message>
    <message>
        <source>Skriv namnet på klassen etter søket.</source>
        <translation>Skriv navnet på klassen etter søket.</translation>
    </message>
    <message>
        <source>køyr bakgrunnstenesta: påminningar og svar på D-Bus</source>
        <translation>kjør bakgrunnstjenesten: påminnelser og svar på D-Bus</translation>
    </message>
    <message>
        <source>[DAG]</source>
        <translation>[DAG]</translation>
    </message>
    <message>
        <source>opne vindauget på vekedagen DAG (man, tys, ons, tor, fre)</source>
        <translation>åpne vinduet på ukedagen DAG (man, tys, ons, tor, fre)</translation>
    </message>
    <message>
        <source>Bruk: durmo vis [DAG], der DAG er man, tys, ons, tor eller fre.</source>
        <translation>Bruk: durmo vis [DAG], der DAG er man, tys, ons, tor eller fre.</translation>
    </message>
    <message>
        <source>[MAPPE]</source>
        <translation>[MAPPE]</translation>
    </message>
    <message>
        <source>vis eller vel synkroniseringsmappa som timeplanen følgjer</source>
        <translation>vis eller velg synkroniseringsmappen som timeplanen følger</translation>
    </message>
    <message>
        <source>Ingen synkroniseringsmappe er vald.</source>
        <translation>Ingen synkroniseringsmappe er valgt.</translation>
    </message>
    <message>
        <source>Finn ikkje mappa %1. Vel ei mappe som synkroniseringsprogrammet ditt held lik på alle einingane.</source>
        <translation>Finner ikke mappen %1. Velg en mappe som synkroniseringsprogrammet ditt holder lik på alle enhetene.</translation>
    </message>
    <message>
        <source>på|av</source>
        <translation>på|av</translation>
    </message>
    <message>
        <source>opne klokkekanalen for lokalnettet, eller berre for denne maskina</source>
        <translation>åpne klokkekanalen for lokalnettet, eller bare for denne maskinen</translation>
    </message>
    <message>
        <source>[PORT]</source>
        <translation>[PORT]</translation>
    </message>
    <message>
        <source>vis eller vel porten som klokka og mobilen koplar seg til</source>
        <translation>vis eller velg porten som klokken og mobilen kobler seg til</translation>
    </message>
    <message>
        <source>«%1» er ingen port. Vel eit tal frå 1024 til 65535.</source>
        <translation>«%1» er ingen port. Velg et tall fra 1024 til 65535.</translation>
    </message>
    <message>
        <source>Port %1, opa for lokalnettet.</source>
        <translation>Port %1, åpen for lokalnettet.</translation>
    </message>
    <message>
        <source>Port %1, berre for denne maskina.</source>
        <translation>Port %1, bare for denne maskinen.</translation>
    </message>
    <message>
        <source>på</source>
        <translation>på</translation>
    </message>
    <message>
        <source>av</source>
        <translation>av</translation>
    </message>
    <message>
        <source>Skriv «durmo klokke nett %1» eller «durmo klokke nett %2».</source>
        <translation>Skriv «durmo klokke nett %1» eller «durmo klokke nett %2».</translation>
    </message>
</context>
<context>
    <name>KortMeny</name>
    <message>
        <source>Fleire val for «%1»</source>
        <translation>Flere valg for «%1»</translation>
    </message>
    <message>
        <source>Opne %1</source>
        <translation>Åpne %1</translation>
    </message>
    <message>
        <source>lærar %1</source>
        <translation>lærer %1</translation>
    </message>
    <message>
        <source>rom %1</source>
        <translation>rom %1</translation>
    </message>
</context>
<context>
    <name>Lagringsfeil</name>
    <message>
        <source>Whoops,</source>
        <translation>Oisann,</translation>
    </message>
    <message>
        <source>Kunne ikkje lagre endringa. Sjå at det er plass på disken, og prøv att.</source>
        <translation>Kunne ikke lagre endringen. Se at det er plass på disken, og prøv igjen.</translation>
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
<context>
    <name>LoadingView</name>
    <message>
        <source>Lastar</source>
        <translation>Laster</translation>
    </message>
    <message>
        <source>Avbryt</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>Meny</name>
    <message>
        <source>lukk</source>
        <translation>lukk</translation>
    </message>
    <message>
        <source>Eksporter timeplanen</source>
        <translation>Eksporter timeplanen</translation>
    </message>
    <message>
        <source>Timeplanfiler (*.json)</source>
        <translation>Timeplanfiler (*.json)</translation>
    </message>
    <message>
        <source>Alle filer (*)</source>
        <translation>Alle filer (*)</translation>
    </message>
    <message>
        <source>Importer ein timeplan</source>
        <translation>Importer en timeplan</translation>
    </message>
    <message>
        <source>Timeplanfiler (*.json *.txt)</source>
        <translation>Timeplanfiler (*.json *.txt)</translation>
    </message>
    <message>
        <source>Vel nytt språk</source>
        <translation>Velg nytt språk</translation>
    </message>
    <message>
        <source>Vel nytt appikon</source>
        <translation>Velg nytt appikon</translation>
    </message>
    <message>
        <source>Endre klasse</source>
        <translation>Endre klasse</translation>
    </message>
    <message>
        <source>Er du sikker</source>
        <translation>Er du sikker?</translation>
    </message>
    <message>
        <source>Er du sikker på at du vil slette timeplanen din for godt?</source>
        <translation>Er du sikker på at du vil slette timeplanen din for godt?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>avbryt</source>
        <translation>avbryt</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Vel synkroniseringsmappe</source>
        <translation>Velg synkroniseringsmappe</translation>
    </message>
    <message>
        <source>Lagre</source>
        <translation>Lagre</translation>
    </message>
    <message>
        <source>Importer</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Vel mappe</source>
        <translation>Velg mappe</translation>
    </message>
</context>
<context>
    <name>MenyController</name>
    <message>
        <source>Meny</source>
        <translation>Meny</translation>
    </message>
    <message>
        <source>Språk</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Vald språk</source>
        <translation>Valgt språk</translation>
    </message>
    <message>
        <source>Vel nytt språk</source>
        <translation>Velg nytt språk</translation>
    </message>
    <message>
        <source>Appikon</source>
        <translation>Appikon</translation>
    </message>
    <message>
        <source>Vald appikon</source>
        <translation>Valgt appikon</translation>
    </message>
    <message>
        <source>Vel nytt appikon</source>
        <translation>Velg nytt appikon</translation>
    </message>
    <message>
        <source>Vis skjulte fag</source>
        <translation>Vis skjulte fag</translation>
    </message>
    <message>
        <source>Viser skjulte fag</source>
        <translation>Viser skjulte fag</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nei</source>
        <translation>Nei</translation>
    </message>
    <message>
        <source>Skjul</source>
        <translation>Skjul</translation>
    </message>
    <message>
        <source>Vis</source>
        <translation>Vis</translation>
    </message>
    <message>
        <source>Kople til WebUntis</source>
        <translation>Koble til WebUntis</translation>
    </message>
    <message>
        <source>Importer timeplanen automatisk frå WebUntis</source>
        <translation>Importer timeplanen automatisk fra WebUntis</translation>
    </message>
    <message>
        <source>Koble til</source>
        <translation>Koble til</translation>
    </message>
    <message>
        <source>Endre klasse</source>
        <translation>Endre klasse</translation>
    </message>
    <message>
        <source>Noverande klasse</source>
        <translation>Nåværende klasse</translation>
    </message>
    <message>
        <source>Fjern kopling til WebUntis</source>
        <translation>Fjern koblingen til WebUntis</translation>
    </message>
    <message>
        <source>Fjern kopling og legg inn fag manuelt</source>
        <translation>Fjern koblingen og legg inn fag manuelt</translation>
    </message>
    <message>
        <source>Fjern kopling</source>
        <translation>Fjern kobling</translation>
    </message>
    <message>
        <source>Importer Timeplan</source>
        <translation>Importer timeplan</translation>
    </message>
    <message>
        <source>Last inn ein timeplan frå Filer.</source>
        <translation>Last inn en timeplan fra en fil.</translation>
    </message>
    <message>
        <source>Importer</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Eksporter Timeplan</source>
        <translation>Eksporter timeplan</translation>
    </message>
    <message>
        <source>Lagre timeplanen din som ei fil.</source>
        <translation>Lagre timeplanen din som en fil.</translation>
    </message>
    <message>
        <source>Eksporter</source>
        <translation>Eksporter</translation>
    </message>
    <message>
        <source>Reset Timeplan</source>
        <translation>Nullstill timeplan</translation>
    </message>
    <message>
        <source>Slett alle faga og start på nytt.</source>
        <translation>Slett alle fagene og start på nytt.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nullstill</translation>
    </message>
    <message>
        <source>Whoops,</source>
        <translation>Oisann,</translation>
    </message>
    <message>
        <source>Kunne ikkje lagre timeplanen. Sjå at det er plass på disken, og prøv att.</source>
        <translation>Kunne ikke lagre timeplanen. Se at det er plass på disken, og prøv igjen.</translation>
    </message>
    <message>
        <source>Timeplanen er importert</source>
        <translation>Timeplanen er importert</translation>
    </message>
    <message>
        <source>Ein feil oppstod med eksporteringa.</source>
        <translation>Det oppstod en feil med eksporteringen.</translation>
    </message>
    <message>
        <source>Klokke</source>
        <translation>Klokke</translation>
    </message>
    <message>
        <source>Vis timeplanen på telefonen eller klokka di.</source>
        <translation>Vis timeplanen på telefonen eller klokken din.</translation>
    </message>
    <message>
        <source>Para einingar</source>
        <translation>Parede enheter</translation>
    </message>
    <message>
        <source>Par eining</source>
        <translation>Par enhet</translation>
    </message>
    <message>
        <source>Synkronisering</source>
        <translation>Synkronisering</translation>
    </message>
    <message>
        <source>Ingen synkroniseringsmappe er vald.</source>
        <translation>Ingen synkroniseringsmappe er valgt.</translation>
    </message>
    <message>
        <source>Mappe</source>
        <translation>Mappe</translation>
    </message>
    <message>
        <source>Sist sendt</source>
        <translation>Sist sendt</translation>
    </message>
    <message>
        <source>Sist motteke</source>
        <translation>Sist mottatt</translation>
    </message>
    <message>
        <source>Einingar sett</source>
        <translation>Enheter sett</translation>
    </message>
    <message>
        <source>aldri</source>
        <translation>aldri</translation>
    </message>
    <message>
        <source>ingen enno</source>
        <translation>ingen ennå</translation>
    </message>
    <message>
        <source>Vel mappe</source>
        <translation>Velg mappe</translation>
    </message>
    <message>
        <source>Endre</source>
        <translation>Endre</translation>
    </message>
    <message>
        <source>Slutt å synkronisere</source>
        <translation>Slutt å synkronisere</translation>
    </message>
    <message>
        <source>Finn ikkje mappa %1. Vel ei mappe som finst, og som synkroniseringsprogrammet ditt held lik på alle einingane.</source>
        <translation>Finner ikke mappen %1. Velg en mappe som finnes, og som synkroniseringsprogrammet ditt holder lik på alle enhetene.</translation>
    </message>
    <message>
        <source>Kunne ikkje hente veka til %1: %2. Klassen er ikkje bytt; prøv att seinare.</source>
        <translation>Kunne ikke hente uken til %1: %2. Klassen er ikke byttet; prøv igjen senere.</translation>
    </message>
    <message>
        <source>ukjend feil</source>
        <translation>ukjent feil</translation>
    </message>
    <message>
        <source>Timeplanen er lagra i «%1».</source>
        <translation>Timeplanen er lagret i «%1».</translation>
    </message>
    <message>
        <source>Påminningar</source>
        <translation>Påminnelser</translation>
    </message>
    <message>
        <source>Sjå og fjern påminningane dine.</source>
        <translation>Se og fjern påminnelsene dine.</translation>
    </message>
    <message>
        <source>Opne</source>
        <translation>Åpne</translation>
    </message>
</context>
<context>
    <name>ModalActionsheetListe</name>
    <message>
        <source>Avbryt</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>ModalActionsheetMenyView</name>
    <message>
        <source>Tilbake</source>
        <translation>Tilbake</translation>
    </message>
</context>
<context>
    <name>ModalActionsheetView</name>
    <message>
        <source>Handlingar</source>
        <translation>Handlinger</translation>
    </message>
</context>
<context>
    <name>NavigasjonsStabel</name>
    <message>
        <source>Tilbake</source>
        <translation>Tilbake</translation>
    </message>
</context>
<context>
    <name>NyttFag</name>
    <message>
        <source>Nytt fag</source>
        <translation>Nytt fag</translation>
    </message>
    <message>
        <source>avbryt</source>
        <translation>avbryt</translation>
    </message>
    <message>
        <source>Startar</source>
        <translation>Starter</translation>
    </message>
    <message>
        <source>Sluttar</source>
        <translation>Slutter</translation>
    </message>
    <message>
        <source>Fagnamn</source>
        <translation>Fagnavn</translation>
    </message>
    <message>
        <source>Lærarkode</source>
        <translation>Lærerkode</translation>
    </message>
    <message>
        <source>Romnummer</source>
        <translation>Romnummer</translation>
    </message>
    <message>
        <source>Legg til</source>
        <translation>Legg til</translation>
    </message>
</context>
<context>
    <name>NyttFagController</name>
    <message>
        <source>Skriv ei heil starttid, til dømes 08:15.</source>
        <translation>Skriv inn en fullstendig starttid, for eksempel 08:15.</translation>
    </message>
    <message>
        <source>Skriv ei heil sluttid, til dømes 09:00.</source>
        <translation>Skriv inn en fullstendig sluttid, for eksempel 09:00.</translation>
    </message>
    <message>
        <source>Sluttida må kome etter starttida.</source>
        <translation>Sluttiden må komme etter starttiden.</translation>
    </message>
    <message>
        <source>Skriv namnet på faget.</source>
        <translation>Skriv inn navnet på faget.</translation>
    </message>
</context>
<context>
    <name>SideView</name>
    <message>
        <source>Sider</source>
        <translation>Sider</translation>
    </message>
    <message>
        <source>Side %1 av %2</source>
        <translation>Side %1 av %2</translation>
    </message>
</context>
<context>
    <name>Snoggtastar</name>
    <message>
        <source>Snøggtastar</source>
        <translation>Hurtigtaster</translation>
    </message>
    <message>
        <source>lukk</source>
        <translation>lukk</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>Statusmerke</name>
    <message>
        <source>Avlyst</source>
        <translation>Avlyst</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Fri</translation>
    </message>
</context>
<context>
    <name>Svarsetningar</name>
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
    <message>
        <source>Kva er neste fag?</source>
        <translation>Hva er neste fag?</translation>
    </message>
    <message>
        <source>Når er timen ferdig?</source>
        <translation>Når er timen ferdig?</translation>
    </message>
</context>
<context>
    <name>Timeplanfil</name>
    <message>
        <source>Denne fila kan ikkje importerast.</source>
        <translation>Denne filen kan ikke importeres.</translation>
    </message>
    <message>
        <source>Fila har ingen vekedagar. Ein timeplan har lister under «man», «tys», «ons», «tor» og «fre». Rett namna på dagane i fila, eller vel ei anna fil.</source>
        <translation>Filen har ingen ukedager. En timeplan har lister under «man», «tys», «ons», «tor» og «fre». Rett navnene på dagene i filen, eller velg en annen fil.</translation>
    </message>
    <message>
        <source>%1 og %2 til</source>
        <translation>%1 og %2 til</translation>
    </message>
    <message>
        <source>Hoppa over det som ikkje er vekedagar: %1. Ein timeplan har lister under «man», «tys», «ons», «tor» og «fre».</source>
        <translation>Hoppet over det som ikke er ukedager: %1. En timeplan har lister under «man», «tys», «ons», «tor» og «fre».</translation>
    </message>
    <message>
        <source>Fila har %1 timar på «%2». Ein dag kan ha høgst %3 timar, så fila er truleg skadd. Vel ei anna fil.</source>
        <translation>Filen har %1 timer på «%2». En dag kan ha høyst %3 timer, så filen er trolig skadet. Velg en annen fil.</translation>
    </message>
    <message>
        <source>Fann inga fil der. Vel fila på nytt.</source>
        <translation>Fant ingen fil der. Velg filen på nytt.</translation>
    </message>
    <message>
        <source>Dette er ikkje ei vanleg fil, og ho kan ikkje importerast. Vel ei fil du har eksportert frå ein timeplan.</source>
        <translation>Dette er ikke en vanlig fil, og den kan ikke importeres. Velg en fil du har eksportert fra en timeplan.</translation>
    </message>
    <message>
        <source>Fila er større enn %1 MB og kan ikkje vere ein timeplan; ei veke er nokre få kilobyte. Vel ei anna fil.</source>
        <translation>Filen er større enn %1 MB og kan ikke være en timeplan; en uke er noen få kilobyte. Velg en annen fil.</translation>
    </message>
    <message>
        <source>Fila kan ikkje lesast. Sjå at du har lov til å lese ho, eller vel ei anna fil.</source>
        <translation>Filen kan ikke leses. Sjekk at du har lov til å lese den, eller velg en annen fil.</translation>
    </message>
</context>
<context>
    <name>UntisFeilmeldingar</name>
    <message>
        <source>Fann ingen skule med det navnet.</source>
        <translation>Fant ingen skole med det navnet.</translation>
    </message>
    <message>
        <source>Kunne ikkje laste inn klassar</source>
        <translation>Kunne ikke laste inn klassene.</translation>
    </message>
    <message>
        <source>For mange skular passar til søket. Skriv meir av namnet.</source>
        <translation>For mange skoler passer til søket. Skriv mer av navnet.</translation>
    </message>
    <message>
        <source>Skulesøket svarar ikkje. Sjå at du er på nett, og prøv att.</source>
        <translation>Skolesøket svarer ikke. Se at du er på nett, og prøv igjen.</translation>
    </message>
</context>
<context>
    <name>UntisKoplingKontroller</name>
    <message>
        <source>Dette er inga WebUntis-adresse til ein skule. Kopier adressa frå nettlesaren når timeplanen til skulen er open.</source>
        <translation>Dette er ingen WebUntis-adresse til en skole. Kopier adressen fra nettleseren når timeplanen til skolen er åpen.</translation>
    </message>
    <message>
        <source>Skulesøket gav ikkje ei brukande adresse for denne skulen. Lim inn WebUntis-adressa til skulen i staden.</source>
        <translation>Skolesøket ga ikke en brukbar adresse for denne skolen. Lim inn WebUntis-adressen til skolen i stedet.</translation>
    </message>
    <message>
        <source>Koplinga kunne ikkje lagrast. Sjå at det er plass på disken, og prøv att.</source>
        <translation>Koblingen kunne ikke lagres. Se at det er plass på disken, og prøv igjen.</translation>
    </message>
    <message>
        <source>Kunne ikkje hente veka til klassen: %1. Klassen er ikkje kopla til. Vel han att for å prøve på nytt.</source>
        <translation>Kunne ikke hente uken til klassen: %1. Klassen er ikke koblet til. Velg den igjen for å prøve på nytt.</translation>
    </message>
    <message>
        <source>ukjend feil</source>
        <translation>ukjent feil</translation>
    </message>
</context>
<context>
    <name>UntisKoplingSide</name>
    <message>
        <source>Kople til WebUntis</source>
        <translation>Koble til WebUntis</translation>
    </message>
    <message>
        <source>Namnet på skulen, eller WebUntis-adressa</source>
        <translation>Navnet på skolen, eller WebUntis-adressen</translation>
    </message>
    <message>
        <source>Skule</source>
        <translation>Skole</translation>
    </message>
    <message>
        <source>Søkjer</source>
        <translation>Søker</translation>
    </message>
    <message>
        <source>Vel din klasse</source>
        <translation>Velg din klasse</translation>
    </message>
    <message>
        <source>Skular som passar</source>
        <translation>Skoler som passer</translation>
    </message>
    <message>
        <source>avbryt</source>
        <translation>avbryt</translation>
    </message>
</context>
<context>
    <name>VarslingView</name>
    <message>
        <source>Avbryt</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>VelkommenSide</name>
    <message>
        <source>Velkommen til Durmo</source>
        <translation>Velkommen til Durmo</translation>
    </message>
    <message>
        <source>Timeplanen din for skuleveka, éin dag om gongen.</source>
        <translation>Timeplanen din for skoleuken, én dag om gangen.</translation>
    </message>
    <message>
        <source>Kom i gang</source>
        <translation>Kom i gang</translation>
    </message>
    <message>
        <source>Kople til WebUntis</source>
        <translation>Koble til WebUntis</translation>
    </message>
</context>
<context>
    <name>VertikalSideView</name>
    <message>
        <source>Sider</source>
        <translation>Sider</translation>
    </message>
    <message>
        <source>Side %1 av %2</source>
        <translation>Side %1 av %2</translation>
    </message>
</context>
<context>
    <name>Feilgrunn</name>
    <message>
        <source>tenaren tok ikkje imot tilkoplinga</source>
        <translation>serveren tok ikke imot tilkoblingen</translation>
    </message>
    <message>
        <source>tenaren stengde tilkoplinga</source>
        <translation>serveren lukket tilkoblingen</translation>
    </message>
    <message>
        <source>fann ikkje tenaren</source>
        <translation>fant ikke serveren</translation>
    </message>
    <message>
        <source>tenaren svarte ikkje i tide</source>
        <translation>serveren svarte ikke i tide</translation>
    </message>
    <message>
        <source>førespurnaden vart avbroten</source>
        <translation>forespørselen ble avbrutt</translation>
    </message>
    <message>
        <source>den sikre tilkoplinga til tenaren kunne ikkje setjast opp</source>
        <translation>den sikre tilkoblingen til serveren kunne ikke settes opp</translation>
    </message>
    <message>
        <source>maskina er ikkje kopla til noko nettverk</source>
        <translation>maskinen er ikke koblet til noe nettverk</translation>
    </message>
    <message>
        <source>tenaren sende førespurnaden vidare til ein stad han ikkje kan gå</source>
        <translation>serveren sendte forespørselen videre til et sted den ikke kan gå</translation>
    </message>
    <message>
        <source>mellomtenaren (proxy) for nettet svarar ikkje som han skal</source>
        <translation>mellomtjeneren (proxy) for nettet svarer ikke som den skal</translation>
    </message>
    <message>
        <source>ukjend nettverksfeil</source>
        <translation>ukjent nettverksfeil</translation>
    </message>
    <message>
        <source>tenaren sende ikkje noko svar</source>
        <translation>serveren sendte ikke noe svar</translation>
    </message>
    <message>
        <source>svaret frå tenaren var tomt</source>
        <translation>svaret fra serveren var tomt</translation>
    </message>
    <message>
        <source>svaret frå tenaren kunne ikkje lesast</source>
        <translation>svaret fra serveren kunne ikke leses</translation>
    </message>
    <message>
        <source>tenaren svarte med ein feil</source>
        <translation>serveren svarte med en feil</translation>
    </message>
    <message>
        <source>adressa til WebUntis-tenaren er ikkje gyldig</source>
        <translation>adressen til WebUntis-serveren er ikke gyldig</translation>
    </message>
    <message>
        <source>fann ingen treff</source>
        <translation>fant ingen treff</translation>
    </message>
    <message>
        <source>tenesta svarte «%1» (%2)</source>
        <translation>tjenesten svarte «%1» (%2)</translation>
    </message>
</context>
<context>
    <name>WebUntisOppdatering</name>
    <message>
        <source>veka har %1 timar på «%2», og ein dag kan ha høgst %3</source>
        <translation>uken har %1 timer på «%2», og en dag kan ha høyst %3</translation>
    </message>
</context>
</TS>
