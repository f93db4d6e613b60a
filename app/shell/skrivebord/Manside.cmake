# SPDX-FileCopyrightText: 2026 Durmo developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes the manual page durmo.1.gz from the program's own help, so the two never differ:
#   cmake -DDURMO=<program> -DUT=<durmo.1.gz> -DVERSJON=<version> -DMAPPE=<scratch folder> -P Manside.cmake
# The help is read in English from a store of its own, so no one's settings are touched. The
# page is compressed without a name or time in the gzip header, and its date follows
# SOURCE_DATE_EPOCH when that is set, so a rebuild gives the same bytes.
file(REMOVE_RECURSE ${MAPPE})
file(MAKE_DIRECTORY ${MAPPE})
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env XDG_CONFIG_HOME=${MAPPE} XDG_DATA_HOME=${MAPPE}
            LANGUAGE=en LANG=en_US.UTF-8 LC_ALL= ${DURMO} --help
    OUTPUT_VARIABLE hjelp
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "durmo --help failed: ${status}")
endif()
# roff: a backslash is written \e, a line starting with . or ' is protected with \&.
string(REPLACE "\\" "\\e" hjelp "${hjelp}")
string(REGEX REPLACE "\n([.'])" "\n\\\\&\\1" hjelp "${hjelp}")
string(TIMESTAMP dato "%Y-%m-%d" UTC)
file(WRITE ${MAPPE}/durmo.1
".TH DURMO 1 \"${dato}\" \"Durmo ${VERSJON}\" \"User Commands\"
.SH NAME
durmo \\- a pupil's school timetable, with reminders and WebUntis import
.SH SYNOPSIS
.B durmo
[\\fICOMMAND\\fR] [\\fIARGUMENTS\\fR]
.SH DESCRIPTION
Without a command, \\fBdurmo\\fR opens the timetable window.
With a command it works on the stored timetable from the command line.
.PP
.nf
${hjelp}.fi
.SH FILES
.TP
.I $XDG_CONFIG_HOME/durmo/durmo.ini, group.durmo.ini
the settings and the timetable
.TP
.I $XDG_DATA_HOME/durmo/paaminningar.json
the reminders still to come
.SH EXIT STATUS
0 on success, 1 when the command failed, 2 on wrong usage.
")
execute_process(COMMAND gzip -9 -n -c ${MAPPE}/durmo.1 OUTPUT_FILE ${UT} COMMAND_ERROR_IS_FATAL ANY)
