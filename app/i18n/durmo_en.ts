<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ActionCelle</name>
    <message>
        <source>Kan ikkje angrast</source>
        <translation>Cannot be undone</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>Vekedagar</source>
        <translation>Weekdays</translation>
    </message>
    <message>
        <source>Legg til fag på måndag</source>
        <translation>Add lesson on Monday</translation>
    </message>
    <message>
        <source>Legg til fag på tysdag</source>
        <translation>Add lesson on Tuesday</translation>
    </message>
    <message>
        <source>Legg til fag på onsdag</source>
        <translation>Add lesson on Wednesday</translation>
    </message>
    <message>
        <source>Legg til fag på torsdag</source>
        <translation>Add lesson on Thursday</translation>
    </message>
    <message>
        <source>Legg til fag på fredag</source>
        <translation>Add lesson on Friday</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Avslutt Durmo</source>
        <translation>Quit Durmo</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Lukk vindauget</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Nytt fag på dagen som syner</source>
        <translation>New lesson on the day shown</translation>
    </message>
    <message>
        <source>F10 eller Ctrl+,</source>
        <translation>F10 or Ctrl+,</translation>
    </message>
    <message>
        <source>Opne menyen</source>
        <translation>Open the menu</translation>
    </message>
    <message>
        <source>Alt+Venstre eller Esc</source>
        <translation>Alt+Left or Esc</translation>
    </message>
    <message>
        <source>Gå tilbake</source>
        <translation>Go back</translation>
    </message>
    <message>
        <source>Ctrl+PgUp</source>
        <translation>Ctrl+PgUp</translation>
    </message>
    <message>
        <source>Førre dag</source>
        <translation>Previous day</translation>
    </message>
    <message>
        <source>Ctrl+PgDown</source>
        <translation>Ctrl+PgDown</translation>
    </message>
    <message>
        <source>Neste dag</source>
        <translation>Next day</translation>
    </message>
    <message>
        <source>Ctrl+?</source>
        <translation>Ctrl+?</translation>
    </message>
    <message>
        <source>Syn snøggtastane</source>
        <translation>Show the keyboard shortcuts</translation>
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
        <translation>Aqua</translation>
    </message>
    <message>
        <source>Tropisk</source>
        <translation>Tropical</translation>
    </message>
    <message>
        <source>Påfugl</source>
        <translation>Peacock</translation>
    </message>
    <message>
        <source>Djup korall</source>
        <translation>Deep coral</translation>
    </message>
    <message>
        <source>Tyggegummi</source>
        <translation>Bubble gum</translation>
    </message>
    <message>
        <source>Regnboge</source>
        <translation>Rainbow</translation>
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
        <translation>No D-Bus session found. The Durmo service needs a desktop session.</translation>
    </message>
</context>
<context>
    <name>Dag</name>
    <message>
        <source>man</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>tys</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>ons</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>tor</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>fre</source>
        <translation>Friday</translation>
    </message>
</context>
<context>
    <name>PaaminningarSide</name>
    <message>
        <source>Påminningar</source>
        <translation>Reminders</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>lukk</source>
        <translation>close</translation>
    </message>
    <message>
        <source>Ingen påminningar ventar. Slå på ei påminning frå ein time: trykk på timen, så på «Påminnelse».</source>
        <translation>No reminders are pending. To set one, tap a lesson, then “Reminder”.</translation>
    </message>
    <message>
        <source>%1, kvar veke</source>
        <translation>%1, every week</translation>
    </message>
    <message>
        <source>%1, %2, påminning %3</source>
        <translation>%1, %2, reminder %3</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Fjern</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Fjern påminninga for %1</source>
        <translation>Remove the reminder for %1</translation>
    </message>
</context>
<context>
    <name>Paaminningstekst</name>
    <message>
        <source>Du har snart %1.</source>
        <translation>You have %1 soon.</translation>
    </message>
    <message>
        <source>«%1» er avlyst i dag.</source>
        <translation>“%1” is cancelled today.</translation>
    </message>
    <message>
        <source>Opne</source>
        <translation>Open</translation>
    </message>
</context>
<context>
    <name>TimeplanController</name>
    <message>
        <source>Denne dagen har alt %1 timar, og fleire får ikkje plass. Fjern ein time før du legg til ein ny.</source>
        <translation>This day already has %1 lessons and there is no room for more. Remove a lesson before you add a new one.</translation>
    </message>
</context>
<context>
    <name>TimeplanSide</name>
    <message>
        <source>Ingen timar denne dagen.</source>
        <translation>No lessons this day.</translation>
    </message>
    <message>
        <source>«%1» er fjerna</source>
        <translation>“%1” deleted</translation>
    </message>
    <message>
        <source>Angre</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Fleire timar nedanfor</source>
        <translation>More lessons below</translation>
    </message>
</context>
<context>
    <name>DagvalPopover</name>
    <message>
        <source>Vel frå lista</source>
        <translation>Choose from the list</translation>
    </message>
    <message>
        <source>Vel dag</source>
        <translation>Choose a day</translation>
    </message>
</context>
<context>
    <name>DetaljController</name>
    <message>
        <source>Fjern</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Vis</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Skjul</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>Fleire val for «%1»</source>
        <translation>More options for “%1”</translation>
    </message>
</context>
<context>
    <name>DetaljSide</name>
    <message>
        <source>Fag</source>
        <translation>Subject</translation>
    </message>
    <message>
        <source>Fagnamn</source>
        <translation>Subject</translation>
    </message>
    <message>
        <source>Startar</source>
        <translation>Starts</translation>
    </message>
    <message>
        <source>Sluttar</source>
        <translation>Ends</translation>
    </message>
    <message>
        <source>Avdeling</source>
        <translation>Building</translation>
    </message>
    <message>
        <source>Romnummer</source>
        <translation>Room number</translation>
    </message>
    <message>
        <source>Etasje</source>
        <translation>Floor</translation>
    </message>
    <message>
        <source>Rom</source>
        <translation>Room</translation>
    </message>
    <message>
        <source>Lærar</source>
        <translation>Teacher</translation>
    </message>
    <message>
        <source>Få påminning</source>
        <translation>Get a reminder</translation>
    </message>
    <message>
        <source>Fleire val for «%1»</source>
        <translation>More options for “%1”</translation>
    </message>
</context>
<context>
    <name>Fa_Pa_minningSide</name>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Påminnelse</source>
        <translation>Reminder</translation>
    </message>
    <message>
        <source>Minn meg på denne timen</source>
        <translation>Remind me of this lesson</translation>
    </message>
    <message>
        <source>Påminningar kjem fram når skrivebordet kan vise varslingar.</source>
        <translation>Reminders appear once the desktop can show notifications.</translation>
    </message>
    <message>
        <source>Dato</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Dag</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Månad</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>År</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Kvar %1</source>
        <translation>Every %1</translation>
    </message>
    <message>
        <source>Vel klokkeslett</source>
        <translation>Choose a time</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hour</translation>
    </message>
    <message>
        <source>Minutt</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Gjenta kvar veke</source>
        <translation>Repeat every week</translation>
    </message>
    <message>
        <source>Dette tidspunktet har alt vore, så påminninga kjem ikkje. Vel ein seinare dag eller eit klokkeslett.</source>
        <translation>This moment has already passed, so the reminder will not come. Choose a later day or a time.</translation>
    </message>
    <message>
        <source>Varslingslyd</source>
        <translation>Notification sound</translation>
    </message>
    <message>
        <source>Varslingslyd: %1</source>
        <translation>Notification sound: %1</translation>
    </message>
    <message>
        <source>Vel lyd</source>
        <translation>Choose sound</translation>
    </message>
    <message>
        <source>Vel varslingslyd</source>
        <translation>Choose a notification sound</translation>
    </message>
    <message>
        <source>Fann ingen lydspelar: påminninga kjem utan lyd.</source>
        <translation>No sound player found: the reminder will come without sound.</translation>
    </message>
</context>
<context>
    <name>FagCelle</name>
    <message>
        <source>lærar %1</source>
        <translation>teacher %1</translation>
    </message>
    <message>
        <source>rom %1</source>
        <translation>room %1</translation>
    </message>
    <message>
        <source>skjult</source>
        <translation>hidden</translation>
    </message>
    <message>
        <source>no</source>
        <translation>now</translation>
    </message>
    <message>
        <source>neste</source>
        <translation>next</translation>
    </message>
    <message>
        <source>ferdig</source>
        <translation>over</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Now</translation>
    </message>
    <message>
        <source>Neste</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>påminning %1</source>
        <translation>reminder %1</translation>
    </message>
</context>
<context>
    <name>Hentestatus</name>
    <message>
        <source>veka kunne ikkje lagrast i %1</source>
        <translation>the week could not be saved in %1</translation>
    </message>
    <message>
        <source>ukjend feil</source>
        <translation>unknown error</translation>
    </message>
    <message>
        <source>Kunne ikkje hente veka frå WebUntis: %1. Viser den lagra veka.</source>
        <translation>Could not fetch the week from WebUntis: %1. Showing the saved week.</translation>
    </message>
</context>
<context>
    <name>Hentestatuslinje</name>
    <message>
        <source>Hentar veka frå WebUntis</source>
        <translation>Fetching the week from WebUntis</translation>
    </message>
    <message>
        <source>Lukk</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>IconKnapp</name>
    <message>
        <source>Legg til fag</source>
        <translation>Add lesson</translation>
    </message>
    <message>
        <source>Meny</source>
        <translation>Menu</translation>
    </message>
</context>
<context>
    <name>KlokkeKontroller</name>
    <message>
        <source>Ingen kode</source>
        <translation>No code</translation>
    </message>
    <message>
        <source>Kode: %1</source>
        <translation>Code: %1</translation>
    </message>
    <message>
        <source>Koden gjeld til %1 og kan para éi eining.</source>
        <translation>The code is valid until %1 and can pair one device.</translation>
    </message>
    <message>
        <source>Eininga er para, og koden er brukt. Lag ein ny kode for å para ei eining til.</source>
        <translation>The device is paired and the code is used up. Make a new code to pair another device.</translation>
    </message>
    <message>
        <source>Koden gjeld ikkje lenger: han har gått ut. Lag ein ny kode.</source>
        <translation>The code is no longer valid: it has expired. Make a new code.</translation>
    </message>
    <message>
        <source>Durmo lyttar ikkje etter einingar no. Kanskje er port %1 oppteken av eit anna program. Bruk ein ledig port med knappen under.</source>
        <translation>Durmo is not listening for devices now. Port %1 may be in use by another program. Use a free port with the button below.</translation>
    </message>
    <message>
        <source>Para einingar: %1. Tilkopla no: %2.</source>
        <translation>Paired devices: %1. Connected now: %2.</translation>
    </message>
    <message>
        <source>Ventar på Durmo-tenesta, som sender timeplanen til einingane …</source>
        <translation>Waiting for the Durmo service, which sends the timetable to the devices …</translation>
    </message>
    <message>
        <source>Fann ingen ledig port: %1</source>
        <translation>Found no free port: %1</translation>
    </message>
    <message>
        <source>«%1» på %2 vil få timeplanen. Slepp ho inn berre om det er eininga di.</source>
        <translation>“%1” at %2 wants the timetable. Let it in only if it is your device.</translation>
    </message>
</context>
<context>
    <name>KlokkeSide</name>
    <message>
        <source>Klokke</source>
        <translation>Watch</translation>
    </message>
    <message>
        <source>Er du sikker</source>
        <translation>Are you sure?</translation>
    </message>
    <message>
        <source>Er du sikker på at du vil gløyme alle para einingar? Dei må parast på nytt for å få timeplanen.</source>
        <translation>Are you sure you want to forget all paired devices? They must be paired again to get the timetable.</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>avbryt</source>
        <translation>cancel</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>lukk</source>
        <translation>close</translation>
    </message>
    <message>
        <source>Vis timeplanen på ein telefon eller ei klokke: opne adressa på eininga, og skriv inn koden.</source>
        <translation>Show the timetable on a phone or watch: open the address on the device and enter the code.</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Adresse: %1</source>
        <translation>Address: %1</translation>
    </message>
    <message>
        <source>Kode</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Lag ny kode</source>
        <translation>Make a new code</translation>
    </message>
    <message>
        <source>Gløym para einingar</source>
        <translation>Forget paired devices</translation>
    </message>
    <message>
        <source>Open for lokalnettet</source>
        <translation>Open to the local network</translation>
    </message>
    <message>
        <source>Slå på for å nå Durmo frå ein telefon eller ei klokke på det same nettverket. Av: berre denne maskina.</source>
        <translation>Turn on to reach Durmo from a phone or watch on the same network. Off: this computer only.</translation>
    </message>
    <message>
        <source>Bruk ein ledig port</source>
        <translation>Use a free port</translation>
    </message>
    <message>
        <source>QR-kode med adressa</source>
        <translation>QR code of the address</translation>
    </message>
    <message>
        <source>Alle på lokalnettet kan nå klokkekanalen, og trafikken er ikkje kryptert.</source>
        <translation>Anyone on the local network can reach the watch channel, and the traffic is not encrypted.</translation>
    </message>
    <message>
        <source>Slepp inn</source>
        <translation>Let in</translation>
    </message>
    <message>
        <source>Avvis</source>
        <translation>Turn away</translation>
    </message>
</context>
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
        <source>Kunne ikkje skrive svaret til standard ut (%1). Send det til ei fil eller eit program som kan ta imot det.</source>
        <translation>Could not write the answer to standard output (%1). Send it to a file or a program that can take it.</translation>
    </message>
    <message>
        <source>Kva fil skal importerast?</source>
        <translation>Which file should be imported?</translation>
    </message>
    <message>
        <source>Ukjend argument: %1</source>
        <translation>Unknown argument: %1</translation>
    </message>
    <message>
        <source>vis denne hjelpa</source>
        <translation>show this help</translation>
    </message>
    <message>
        <source>vis versjonen</source>
        <translation>show the version</translation>
    </message>
    <message>
        <source>WebUntis-tenaren for denne køyringa</source>
        <translation>the WebUntis server for this run</translation>
    </message>
    <message>
        <source>[FIL]</source>
        <translation>[FILE]</translation>
    </message>
    <message>
        <source>skriv timeplanfila til FIL, eller til standard ut</source>
        <translation>write the timetable file to FILE, or to standard output</translation>
    </message>
    <message>
        <source>FIL</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>byt ut den lagra veka med veka i fila</source>
        <translation>replace the stored week with the week in the file</translation>
    </message>
    <message>
        <source>tøm alle fem vekedagane</source>
        <translation>empty all five weekdays</translation>
    </message>
    <message>
        <source>kva er neste fag?</source>
        <translation>what is the next subject?</translation>
    </message>
    <message>
        <source>når er timen ferdig?</source>
        <translation>when is this class finished?</translation>
    </message>
    <message>
        <source>NAMN</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>logg inn på skulen og skriv ut id-en hennar</source>
        <translation>log in to the school and print its id</translation>
    </message>
    <message>
        <source>list klassane ved skulen: id, namn og fullt namn</source>
        <translation>list the school&apos;s classes: id, name and full name</translation>
    </message>
    <message>
        <source>kople til klassen KLASSE ved skulen og hent veka</source>
        <translation>link the class CLASS at the school and fetch the week</translation>
    </message>
    <message>
        <source>hent veka til den kopla klassen på nytt</source>
        <translation>fetch the linked class&apos;s week again</translation>
    </message>
    <message>
        <source>fjern koplinga og tøm veka</source>
        <translation>remove the link and empty the week</translation>
    </message>
    <message>
        <source>Bruk: durmo KOMMANDO</source>
        <translation>Usage: durmo COMMAND</translation>
    </message>
    <message>
        <source>Kommandoar:</source>
        <translation>Commands:</translation>
    </message>
    <message>
        <source>Val:</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>Innstillingane ligg i $XDG_CONFIG_HOME/durmo (vanlegvis ~/.config/durmo).</source>
        <translation>Settings are kept in $XDG_CONFIG_HOME/durmo (usually ~/.config/durmo).</translation>
    </message>
    <message>
        <source>Kva skule? Skriv namnet på skulen.</source>
        <translation>Which school? Give the name of the school.</translation>
    </message>
    <message>
        <source>Skriv namnet på skulen og klassen.</source>
        <translation>Give the names of the school and the class.</translation>
    </message>
    <message>
        <source>Skulen har ingen klasse som heiter «%1». Skriv «durmo untis klassar &quot;%2&quot;» for å sjå klassane.</source>
        <translation>The school has no class called “%1”. Run “durmo untis klassar &quot;%2&quot;” to see its classes.</translation>
    </message>
    <message>
        <source>Klassen er kopla til likevel. Prøv att seinare med «durmo untis oppdater».</source>
        <translation>The class is linked all the same. Try again later with “durmo untis oppdater”.</translation>
    </message>
    <message>
        <source>Ingen WebUntis-klasse er kopla til. Kople til ein med «durmo untis kople NAMN KLASSE».</source>
        <translation>No WebUntis class is linked. Link one with “durmo untis kople NAME CLASS”.</translation>
    </message>
    <message>
        <source>Kunne ikkje hente timeplanen for veka, så ingen fag er lagra</source>
        <translation>Could not fetch the timetable for the week, so no lessons were stored</translation>
    </message>
    <message>
        <source>Veka har ingen timar, så ingenting er lagra.</source>
        <translation>The week has no lessons, so nothing was stored.</translation>
    </message>
    <message>
        <source>%1: ingen timar denne veka, den lagra lista er uendra</source>
        <translation>%1: no lessons this week, the stored list is unchanged</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n fag lagra</source>
        <translation>
            <numerusform>%1: %n lesson stored</numerusform>
            <numerusform>%1: %n lessons stored</numerusform>
        </translation>
    </message>
    <message>
        <source>WebUntis-skulesøket for denne køyringa</source>
        <translation>the WebUntis school search for this run</translation>
    </message>
    <message>
        <source>SØK</source>
        <translation>SEARCH</translation>
    </message>
    <message>
        <source>finn skulen: namn, adresse, tenar og innloggingsnamn</source>
        <translation>find the school: name, address, server and login name</translation>
    </message>
    <message>
        <source>SKULE</source>
        <translation>SCHOOL</translation>
    </message>
    <message>
        <source>SKULE KLASSE</source>
        <translation>SCHOOL CLASS</translation>
    </message>
    <message>
        <source>--skule-fra-sok SØK KLASSE</source>
        <translation>--skule-fra-sok SEARCH CLASS</translation>
    </message>
    <message>
        <source>det same, med skulen som søket finn</source>
        <translation>the same, with the school the search finds</translation>
    </message>
    <message>
        <source>«%1» er inga WebUntis-adresse. Skriv ho som %2.</source>
        <translation>“%1” is not a WebUntis address. Write it as %2.</translation>
    </message>
    <message>
        <source>%1 treng ei adresse, til dømes %2.</source>
        <translation>%1 needs an address, for example %2.</translation>
    </message>
    <message>
        <source>Kva untis-kommando? Det er sok, skule, klassar, kople, oppdater og fjern.</source>
        <translation>Which untis command? There are sok, skule, klassar, kople, oppdater and fjern.</translation>
    </message>
    <message>
        <source>SKULE er innloggingsnamnet til skulen eller WebUntis-adressa hennar, slik
nettlesaren viser ho: https://tenar/WebUntis/?school=namn</source>
        <translation>SCHOOL is the school&apos;s login name or its WebUntis address as the
browser shows it: https://server/WebUntis/?school=name</translation>
    </message>
    <message>
        <source>Kva skule? Skriv namnet på skulen, eller ein del av det.</source>
        <translation>Which school? Write the school&apos;s name, or part of it.</translation>
    </message>
    <message>
        <source>«%1» er inga WebUntis-adresse til ein skule. Kopier adressa frå nettlesaren når timeplanen til skulen er open; ho ser ut som https://tenar.webuntis.com/WebUntis/?school=namn.</source>
        <translation>“%1” is not the WebUntis address of a school. Copy the address from the browser while the school&apos;s timetable is open; it looks like https://server.webuntis.com/WebUntis/?school=name.</translation>
    </message>
    <message>
        <source>Kva skule? Skriv namnet på skulen etter %1.</source>
        <translation>Which school? Write the school&apos;s name after %1.</translation>
    </message>
    <message>
        <source>Fleire skular passar til «%1»:</source>
        <translation>Several schools match “%1”:</translation>
    </message>
    <message>
        <source>Skriv heile namnet på skulen slik det står der.</source>
        <translation>Write the school&apos;s whole name as it stands there.</translation>
    </message>
    <message>
        <source>Skulesøket gav ikkje ei brukande adresse for «%1». Lim inn WebUntis-adressa til skulen i staden.</source>
        <translation>The school search gave no usable address for “%1”. Paste the school&apos;s WebUntis address instead.</translation>
    </message>
    <message>
        <source>Skriv namnet på klassen etter søket.</source>
        <translation>Write the name of the class after the search.</translation>
    </message>
    <message>
        <source>køyr bakgrunnstenesta: påminningar og svar på D-Bus</source>
        <translation>run the background service: reminders and answers on D-Bus</translation>
    </message>
    <message>
        <source>[DAG]</source>
        <translation>[DAY]</translation>
    </message>
    <message>
        <source>opne vindauget på vekedagen DAG (man, tys, ons, tor, fre)</source>
        <translation>open the window on weekday DAY (man, tys, ons, tor, fre)</translation>
    </message>
    <message>
        <source>Bruk: durmo vis [DAG], der DAG er man, tys, ons, tor eller fre.</source>
        <translation>Usage: durmo vis [DAY], where DAY is man, tys, ons, tor or fre.</translation>
    </message>
    <message>
        <source>[MAPPE]</source>
        <translation>[FOLDER]</translation>
    </message>
    <message>
        <source>vis eller vel synkroniseringsmappa som timeplanen følgjer</source>
        <translation>show or choose the sync folder the timetable follows</translation>
    </message>
    <message>
        <source>Ingen synkroniseringsmappe er vald.</source>
        <translation>No sync folder is chosen.</translation>
    </message>
    <message>
        <source>Finn ikkje mappa %1. Vel ei mappe som synkroniseringsprogrammet ditt held lik på alle einingane.</source>
        <translation>Cannot find the folder %1. Choose a folder that your sync program keeps the same on all your devices.</translation>
    </message>
    <message>
        <source>på|av</source>
        <translation>on|off</translation>
    </message>
    <message>
        <source>opne klokkekanalen for lokalnettet, eller berre for denne maskina</source>
        <translation>open the watch channel to the local network, or to this computer only</translation>
    </message>
    <message>
        <source>[PORT]</source>
        <translation>[PORT]</translation>
    </message>
    <message>
        <source>vis eller vel porten som klokka og mobilen koplar seg til</source>
        <translation>show or choose the port the watch and the phone connect to</translation>
    </message>
    <message>
        <source>«%1» er ingen port. Vel eit tal frå 1024 til 65535.</source>
        <translation>«%1» is not a port. Choose a number from 1024 to 65535.</translation>
    </message>
    <message>
        <source>Port %1, opa for lokalnettet.</source>
        <translation>Port %1, open to the local network.</translation>
    </message>
    <message>
        <source>Port %1, berre for denne maskina.</source>
        <translation>Port %1, this computer only.</translation>
    </message>
    <message>
        <source>på</source>
        <translation>on</translation>
    </message>
    <message>
        <source>av</source>
        <translation>off</translation>
    </message>
    <message>
        <source>Skriv «durmo klokke nett %1» eller «durmo klokke nett %2».</source>
        <translation>Type «durmo klokke nett %1» or «durmo klokke nett %2».</translation>
    </message>
</context>
<context>
    <name>KortMeny</name>
    <message>
        <source>Fleire val for «%1»</source>
        <translation>More options for “%1”</translation>
    </message>
    <message>
        <source>Opne %1</source>
        <translation>Open %1</translation>
    </message>
    <message>
        <source>lærar %1</source>
        <translation>teacher %1</translation>
    </message>
    <message>
        <source>rom %1</source>
        <translation>room %1</translation>
    </message>
</context>
<context>
    <name>Lagringsfeil</name>
    <message>
        <source>Whoops,</source>
        <translation>Whoops,</translation>
    </message>
    <message>
        <source>Kunne ikkje lagre endringa. Sjå at det er plass på disken, og prøv att.</source>
        <translation>Could not save the change. Check that there is space on the disk, and try again.</translation>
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
<context>
    <name>LoadingView</name>
    <message>
        <source>Lastar</source>
        <translation>Loading</translation>
    </message>
    <message>
        <source>Avbryt</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Meny</name>
    <message>
        <source>lukk</source>
        <translation>close</translation>
    </message>
    <message>
        <source>Eksporter timeplanen</source>
        <translation>Export the timetable</translation>
    </message>
    <message>
        <source>Timeplanfiler (*.json)</source>
        <translation>Timetable files (*.json)</translation>
    </message>
    <message>
        <source>Alle filer (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Importer ein timeplan</source>
        <translation>Import a timetable</translation>
    </message>
    <message>
        <source>Timeplanfiler (*.json *.txt)</source>
        <translation>Timetable files (*.json *.txt)</translation>
    </message>
    <message>
        <source>Vel nytt språk</source>
        <translation>Choose a new language</translation>
    </message>
    <message>
        <source>Vel nytt appikon</source>
        <translation>Choose a new app icon</translation>
    </message>
    <message>
        <source>Endre klasse</source>
        <translation>Change class</translation>
    </message>
    <message>
        <source>Er du sikker</source>
        <translation>Are you sure?</translation>
    </message>
    <message>
        <source>Er du sikker på at du vil slette timeplanen din for godt?</source>
        <translation>Are you sure you want to delete your timetable for good?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>avbryt</source>
        <translation>cancel</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Vel synkroniseringsmappe</source>
        <translation>Choose sync folder</translation>
    </message>
    <message>
        <source>Lagre</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Importer</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Vel mappe</source>
        <translation>Choose folder</translation>
    </message>
</context>
<context>
    <name>MenyController</name>
    <message>
        <source>Meny</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Språk</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Vald språk</source>
        <translation>Chosen language</translation>
    </message>
    <message>
        <source>Vel nytt språk</source>
        <translation>Choose a new language</translation>
    </message>
    <message>
        <source>Appikon</source>
        <translation>App icon</translation>
    </message>
    <message>
        <source>Vald appikon</source>
        <translation>Chosen app icon</translation>
    </message>
    <message>
        <source>Vel nytt appikon</source>
        <translation>Choose a new app icon</translation>
    </message>
    <message>
        <source>Vis skjulte fag</source>
        <translation>Show hidden subjects</translation>
    </message>
    <message>
        <source>Viser skjulte fag</source>
        <translation>Showing hidden subjects</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nei</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Skjul</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>Vis</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Kople til WebUntis</source>
        <translation>Link to WebUntis</translation>
    </message>
    <message>
        <source>Importer timeplanen automatisk frå WebUntis</source>
        <translation>Import the timetable automatically from WebUntis</translation>
    </message>
    <message>
        <source>Koble til</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Endre klasse</source>
        <translation>Change class</translation>
    </message>
    <message>
        <source>Noverande klasse</source>
        <translation>Current class</translation>
    </message>
    <message>
        <source>Fjern kopling til WebUntis</source>
        <translation>Remove the link to WebUntis</translation>
    </message>
    <message>
        <source>Fjern kopling og legg inn fag manuelt</source>
        <translation>Remove the link and enter subjects by hand</translation>
    </message>
    <message>
        <source>Fjern kopling</source>
        <translation>Remove link</translation>
    </message>
    <message>
        <source>Importer Timeplan</source>
        <translation>Import Timetable</translation>
    </message>
    <message>
        <source>Last inn ein timeplan frå Filer.</source>
        <translation>Load a timetable from a file.</translation>
    </message>
    <message>
        <source>Importer</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Eksporter Timeplan</source>
        <translation>Export Timetable</translation>
    </message>
    <message>
        <source>Lagre timeplanen din som ei fil.</source>
        <translation>Save your timetable as a file.</translation>
    </message>
    <message>
        <source>Eksporter</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Reset Timeplan</source>
        <translation>Reset Timetable</translation>
    </message>
    <message>
        <source>Slett alle faga og start på nytt.</source>
        <translation>Delete all subjects and start again.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Whoops,</source>
        <translation>Whoops,</translation>
    </message>
    <message>
        <source>Kunne ikkje lagre timeplanen. Sjå at det er plass på disken, og prøv att.</source>
        <translation>Could not save the timetable. Check that there is space on the disk, and try again.</translation>
    </message>
    <message>
        <source>Timeplanen er importert</source>
        <translation>Timetable imported</translation>
    </message>
    <message>
        <source>Ein feil oppstod med eksporteringa.</source>
        <translation>An error occurred with the export.</translation>
    </message>
    <message>
        <source>Klokke</source>
        <translation>Watch</translation>
    </message>
    <message>
        <source>Vis timeplanen på telefonen eller klokka di.</source>
        <translation>Show your timetable on your phone or watch.</translation>
    </message>
    <message>
        <source>Para einingar</source>
        <translation>Paired devices</translation>
    </message>
    <message>
        <source>Par eining</source>
        <translation>Pair device</translation>
    </message>
    <message>
        <source>Synkronisering</source>
        <translation>Sync</translation>
    </message>
    <message>
        <source>Ingen synkroniseringsmappe er vald.</source>
        <translation>No sync folder chosen.</translation>
    </message>
    <message>
        <source>Mappe</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Sist sendt</source>
        <translation>Last sent</translation>
    </message>
    <message>
        <source>Sist motteke</source>
        <translation>Last received</translation>
    </message>
    <message>
        <source>Einingar sett</source>
        <translation>Devices seen</translation>
    </message>
    <message>
        <source>aldri</source>
        <translation>never</translation>
    </message>
    <message>
        <source>ingen enno</source>
        <translation>none yet</translation>
    </message>
    <message>
        <source>Vel mappe</source>
        <translation>Choose folder</translation>
    </message>
    <message>
        <source>Endre</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Slutt å synkronisere</source>
        <translation>Stop syncing</translation>
    </message>
    <message>
        <source>Finn ikkje mappa %1. Vel ei mappe som finst, og som synkroniseringsprogrammet ditt held lik på alle einingane.</source>
        <translation>Cannot find the folder %1. Choose a folder that exists and that your sync program keeps the same on all your devices.</translation>
    </message>
    <message>
        <source>Kunne ikkje hente veka til %1: %2. Klassen er ikkje bytt; prøv att seinare.</source>
        <translation>Could not fetch the week of %1: %2. The class has not been changed; try again later.</translation>
    </message>
    <message>
        <source>ukjend feil</source>
        <translation>unknown error</translation>
    </message>
    <message>
        <source>Timeplanen er lagra i «%1».</source>
        <translation>The timetable is saved in “%1”.</translation>
    </message>
    <message>
        <source>Påminningar</source>
        <translation>Reminders</translation>
    </message>
    <message>
        <source>Sjå og fjern påminningane dine.</source>
        <translation>See and remove your reminders.</translation>
    </message>
    <message>
        <source>Opne</source>
        <translation>Open</translation>
    </message>
</context>
<context>
    <name>ModalActionsheetListe</name>
    <message>
        <source>Avbryt</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ModalActionsheetMenyView</name>
    <message>
        <source>Tilbake</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>ModalActionsheetView</name>
    <message>
        <source>Handlingar</source>
        <translation>Actions</translation>
    </message>
</context>
<context>
    <name>NavigasjonsStabel</name>
    <message>
        <source>Tilbake</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>NyttFag</name>
    <message>
        <source>Nytt fag</source>
        <translation>New subject</translation>
    </message>
    <message>
        <source>avbryt</source>
        <translation>cancel</translation>
    </message>
    <message>
        <source>Startar</source>
        <translation>Starts</translation>
    </message>
    <message>
        <source>Sluttar</source>
        <translation>Ends</translation>
    </message>
    <message>
        <source>Fagnamn</source>
        <translation>Subject</translation>
    </message>
    <message>
        <source>Lærarkode</source>
        <translation>Teacher code</translation>
    </message>
    <message>
        <source>Romnummer</source>
        <translation>Room</translation>
    </message>
    <message>
        <source>Legg til</source>
        <translation>Add</translation>
    </message>
</context>
<context>
    <name>NyttFagController</name>
    <message>
        <source>Skriv ei heil starttid, til dømes 08:15.</source>
        <translation>Enter a complete start time, for example 08:15.</translation>
    </message>
    <message>
        <source>Skriv ei heil sluttid, til dømes 09:00.</source>
        <translation>Enter a complete end time, for example 09:00.</translation>
    </message>
    <message>
        <source>Sluttida må kome etter starttida.</source>
        <translation>The end time must be after the start time.</translation>
    </message>
    <message>
        <source>Skriv namnet på faget.</source>
        <translation>Enter the name of the subject.</translation>
    </message>
</context>
<context>
    <name>SideView</name>
    <message>
        <source>Sider</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Side %1 av %2</source>
        <translation>Page %1 of %2</translation>
    </message>
</context>
<context>
    <name>Snoggtastar</name>
    <message>
        <source>Snøggtastar</source>
        <translation>Keyboard Shortcuts</translation>
    </message>
    <message>
        <source>lukk</source>
        <translation>close</translation>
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
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Free</translation>
    </message>
</context>
<context>
    <name>Svarsetningar</name>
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
    <message>
        <source>Kva er neste fag?</source>
        <translation>What is the next subject?</translation>
    </message>
    <message>
        <source>Når er timen ferdig?</source>
        <translation>When is this class finished?</translation>
    </message>
</context>
<context>
    <name>Timeplanfil</name>
    <message>
        <source>Denne fila kan ikkje importerast.</source>
        <translation>This file can&apos;t be imported.</translation>
    </message>
    <message>
        <source>Fila har ingen vekedagar. Ein timeplan har lister under «man», «tys», «ons», «tor» og «fre». Rett namna på dagane i fila, eller vel ei anna fil.</source>
        <translation>The file has no weekdays. A timetable has lists under «man», «tys», «ons», «tor» and «fre». Correct the names of the days in the file, or choose another file.</translation>
    </message>
    <message>
        <source>%1 og %2 til</source>
        <translation>%1 and %2 more</translation>
    </message>
    <message>
        <source>Hoppa over det som ikkje er vekedagar: %1. Ein timeplan har lister under «man», «tys», «ons», «tor» og «fre».</source>
        <translation>Skipped what is not a weekday: %1. A timetable has lists under «man», «tys», «ons», «tor» and «fre».</translation>
    </message>
    <message>
        <source>Fila har %1 timar på «%2». Ein dag kan ha høgst %3 timar, så fila er truleg skadd. Vel ei anna fil.</source>
        <translation>The file has %1 lessons on «%2». A day can hold at most %3 lessons, so the file is probably damaged. Choose another file.</translation>
    </message>
    <message>
        <source>Fann inga fil der. Vel fila på nytt.</source>
        <translation>Found no file there. Choose the file again.</translation>
    </message>
    <message>
        <source>Dette er ikkje ei vanleg fil, og ho kan ikkje importerast. Vel ei fil du har eksportert frå ein timeplan.</source>
        <translation>This is not a regular file and can&apos;t be imported. Choose a file you exported from a timetable.</translation>
    </message>
    <message>
        <source>Fila er større enn %1 MB og kan ikkje vere ein timeplan; ei veke er nokre få kilobyte. Vel ei anna fil.</source>
        <translation>The file is larger than %1 MB and can&apos;t be a timetable; a week is a few kilobytes. Choose another file.</translation>
    </message>
    <message>
        <source>Fila kan ikkje lesast. Sjå at du har lov til å lese ho, eller vel ei anna fil.</source>
        <translation>The file can&apos;t be read. Check that you are allowed to read it, or choose another file.</translation>
    </message>
</context>
<context>
    <name>UntisFeilmeldingar</name>
    <message>
        <source>Fann ingen skule med det navnet.</source>
        <translation>Found no school with that name.</translation>
    </message>
    <message>
        <source>Kunne ikkje laste inn klassar</source>
        <translation>Could not load the classes.</translation>
    </message>
    <message>
        <source>For mange skular passar til søket. Skriv meir av namnet.</source>
        <translation>Too many schools match the search. Write more of the name.</translation>
    </message>
    <message>
        <source>Skulesøket svarar ikkje. Sjå at du er på nett, og prøv att.</source>
        <translation>The school search does not answer. Check that you are online, and try again.</translation>
    </message>
</context>
<context>
    <name>UntisKoplingKontroller</name>
    <message>
        <source>Dette er inga WebUntis-adresse til ein skule. Kopier adressa frå nettlesaren når timeplanen til skulen er open.</source>
        <translation>This is not a school&apos;s WebUntis address. Copy the address from the browser while the school&apos;s timetable is open.</translation>
    </message>
    <message>
        <source>Skulesøket gav ikkje ei brukande adresse for denne skulen. Lim inn WebUntis-adressa til skulen i staden.</source>
        <translation>The school search gave no usable address for this school. Paste the school&apos;s WebUntis address instead.</translation>
    </message>
    <message>
        <source>Koplinga kunne ikkje lagrast. Sjå at det er plass på disken, og prøv att.</source>
        <translation>The link could not be saved. Check that there is space on the disk, and try again.</translation>
    </message>
    <message>
        <source>Kunne ikkje hente veka til klassen: %1. Klassen er ikkje kopla til. Vel han att for å prøve på nytt.</source>
        <translation>Could not fetch the class&apos;s week: %1. The class is not linked. Choose it again to try once more.</translation>
    </message>
    <message>
        <source>ukjend feil</source>
        <translation>unknown error</translation>
    </message>
</context>
<context>
    <name>UntisKoplingSide</name>
    <message>
        <source>Kople til WebUntis</source>
        <translation>Link to WebUntis</translation>
    </message>
    <message>
        <source>Namnet på skulen, eller WebUntis-adressa</source>
        <translation>The school&apos;s name, or its WebUntis address</translation>
    </message>
    <message>
        <source>Skule</source>
        <translation>School</translation>
    </message>
    <message>
        <source>Søkjer</source>
        <translation>Searching</translation>
    </message>
    <message>
        <source>Vel din klasse</source>
        <translation>Choose your class</translation>
    </message>
    <message>
        <source>Skular som passar</source>
        <translation>Matching schools</translation>
    </message>
    <message>
        <source>avbryt</source>
        <translation>cancel</translation>
    </message>
</context>
<context>
    <name>VarslingView</name>
    <message>
        <source>Avbryt</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>VelkommenSide</name>
    <message>
        <source>Velkommen til Durmo</source>
        <translation>Welcome to Durmo</translation>
    </message>
    <message>
        <source>Timeplanen din for skuleveka, éin dag om gongen.</source>
        <translation>Your timetable for the school week, one day at a time.</translation>
    </message>
    <message>
        <source>Kom i gang</source>
        <translation>Get started</translation>
    </message>
    <message>
        <source>Kople til WebUntis</source>
        <translation>Link to WebUntis</translation>
    </message>
</context>
<context>
    <name>VertikalSideView</name>
    <message>
        <source>Sider</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Side %1 av %2</source>
        <translation>Page %1 of %2</translation>
    </message>
</context>
<context>
    <name>Feilgrunn</name>
    <message>
        <source>tenaren tok ikkje imot tilkoplinga</source>
        <translation>the server refused the connection</translation>
    </message>
    <message>
        <source>tenaren stengde tilkoplinga</source>
        <translation>the server closed the connection</translation>
    </message>
    <message>
        <source>fann ikkje tenaren</source>
        <translation>the server was not found</translation>
    </message>
    <message>
        <source>tenaren svarte ikkje i tide</source>
        <translation>the server did not answer in time</translation>
    </message>
    <message>
        <source>førespurnaden vart avbroten</source>
        <translation>the request was cancelled</translation>
    </message>
    <message>
        <source>den sikre tilkoplinga til tenaren kunne ikkje setjast opp</source>
        <translation>the secure connection to the server could not be set up</translation>
    </message>
    <message>
        <source>maskina er ikkje kopla til noko nettverk</source>
        <translation>this computer is not connected to a network</translation>
    </message>
    <message>
        <source>tenaren sende førespurnaden vidare til ein stad han ikkje kan gå</source>
        <translation>the server redirected the request to a place it cannot go</translation>
    </message>
    <message>
        <source>mellomtenaren (proxy) for nettet svarar ikkje som han skal</source>
        <translation>the network proxy does not answer as it should</translation>
    </message>
    <message>
        <source>ukjend nettverksfeil</source>
        <translation>unknown network error</translation>
    </message>
    <message>
        <source>tenaren sende ikkje noko svar</source>
        <translation>the server sent no answer</translation>
    </message>
    <message>
        <source>svaret frå tenaren var tomt</source>
        <translation>the answer from the server was empty</translation>
    </message>
    <message>
        <source>svaret frå tenaren kunne ikkje lesast</source>
        <translation>the answer from the server could not be read</translation>
    </message>
    <message>
        <source>tenaren svarte med ein feil</source>
        <translation>the server answered with an error</translation>
    </message>
    <message>
        <source>adressa til WebUntis-tenaren er ikkje gyldig</source>
        <translation>the address of the WebUntis server is not valid</translation>
    </message>
    <message>
        <source>fann ingen treff</source>
        <translation>nothing matched</translation>
    </message>
    <message>
        <source>tenesta svarte «%1» (%2)</source>
        <translation>the service answered “%1” (%2)</translation>
    </message>
</context>
<context>
    <name>WebUntisOppdatering</name>
    <message>
        <source>veka har %1 timar på «%2», og ein dag kan ha høgst %3</source>
        <translation>the week has %1 lessons on «%2», and a day can hold at most %3</translation>
    </message>
</context>
</TS>
