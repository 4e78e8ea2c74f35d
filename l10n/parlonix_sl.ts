<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sl_SI" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="accountNotSetUp">
        <source>Your account isn't set up yet. Sign in on the web once to finish setup.</source>
        <translation>Vaš račun še ni nastavljen. Za dokončanje nastavitve se enkrat prijavite na spletu.</translation>
    </message>
    <message id="actionItems">
        <source>Action Items</source>
        <translation>Naloge za izvedbo</translation>
    </message>
    <message id="addALanguageHint">
        <source>+ Add a language hint</source>
        <translation>+ Dodaj jezikovni namig</translation>
    </message>
    <message id="addLanguage">
        <source>+ Add language</source>
        <translation>+ Dodaj jezik</translation>
    </message>
    <message id="addLanguageHint">
        <source>+ Language hint</source>
        <translation>+ Jezikovni namig</translation>
    </message>
    <message id="addNamesJargonAndAcronymsToImprove">
        <source>Add names, jargon, and acronyms to improve transcription accuracy.</source>
        <translation>Dodajte imena, strokovne izraze in kratice za natančnejši prepis.</translation>
    </message>
    <message id="addToVocabulary">
        <source>Add to vocabulary</source>
        <translation>Dodaj v slovar</translation>
    </message>
    <message id="addUpTo3LanguagesYouExpect">
        <source>Add up to 3 languages you expect to hear to improve accuracy.</source>
        <translation>Za večjo natančnost dodajte do 3 jezike, ki jih pričakujete v govoru.</translation>
    </message>
    <message id="addWord">
        <source>Add word</source>
        <translation>Dodaj besedo</translation>
    </message>
    <message id="address">
        <source>Address</source>
        <translation>Naslov</translation>
    </message>
    <message id="aiEmail">
        <source>AI Email</source>
        <translation>E-pošta z UI</translation>
    </message>
    <message id="aiFileRenameStarted">
        <source>AI file rename started</source>
        <translation>Preimenovanje datoteke z UI se je začelo</translation>
    </message>
    <message id="allFiles">
        <source>All Files</source>
        <translation>Vse datoteke</translation>
    </message>
    <message id="allTags">
        <source>All Tags</source>
        <translation>Vse oznake</translation>
    </message>
    <message id="alreadyInYourVocabulary">
        <source>Already in your vocabulary.</source>
        <translation>Že v vašem slovarju.</translation>
    </message>
    <message id="answer">
        <source>Answer</source>
        <translation>Odgovor</translation>
    </message>
    <message id="anyoneWithThisLinkCanView">
        <source>Anyone with this link can view and download the transcript. They cannot play the audio.</source>
        <translation>Vsak, ki ima to povezavo, si lahko ogleda in prenese prepis, ne more pa predvajati zvoka.</translation>
    </message>
    <message id="appDefault">
        <source>Documents/Parlonix/Recordings</source>
        <translation>Dokumenti/Parlonix/Recordings</translation>
    </message>
    <message id="ask">
        <source>Ask</source>
        <translation>Vprašaj</translation>
    </message>
    <message id="askAQuestion">
        <source>Ask a question</source>
        <translation>Postavi vprašanje</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>Zvok</translation>
    </message>
    <message id="audioFileDeleted">
        <source>Audio file deleted!</source>
        <translation>Zvočna datoteka je izbrisana!</translation>
    </message>
    <message id="audioRecordedOnThisDeviceUploadA">
        <source>Audio recorded on this device. Upload a recording to transcribe it.</source>
        <translation>Zvok, posnet v tej napravi. Naložite posnetek, da ga prepišete.</translation>
    </message>
    <message id="audioVideo">
        <source>Audio &amp; video</source>
        <translation>Zvok in video</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Nazaj</translation>
    </message>
    <message id="backToLibrary">
        <source>Back to library</source>
        <translation>Nazaj v knjižnico</translation>
    </message>
    <message id="backupFolder">
        <source>Backup folder</source>
        <translation>Mapa za varnostne kopije</translation>
    </message>
    <message id="backupFolderHelp">
        <source>Optional — a copy of every recording is saved here as well.</source>
        <translation>Neobvezno — sem se shrani tudi kopija vsakega posnetka.</translation>
    </message>
    <message id="billing">
        <source>Billing</source>
        <translation>Obračun</translation>
    </message>
    <message id="billingEmail">
        <source>Billing email</source>
        <translation>E-pošta za obračun</translation>
    </message>
    <message id="billingEmailOptional">
        <source>Billing email (optional)</source>
        <translation>E-pošta za obračun (neobvezno)</translation>
    </message>
    <message id="browserDidNotOpen">
        <source>If your browser didn't open, paste this link into it</source>
        <translation>Če se brskalnik ni odprl, vanj prilepite to povezavo</translation>
    </message>
    <message id="byPerson">
        <source>By Person</source>
        <translation>Po osebah</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message id="cancelInvitation">
        <source>Cancel invitation</source>
        <translation>Prekliči povabilo</translation>
    </message>
    <message id="cancelInvitationQuestion">
        <source>The invitation sent to {email} will no longer let them join.</source>
        <translation>Povabilo, poslano na {email}, ne bo več omogočalo pridružitve.</translation>
    </message>
    <message id="cantReachParlonix">
        <source>Can't reach Parlonix right now.</source>
        <translation>Parlonix trenutno ni dosegljiv.</translation>
    </message>
    <message id="checkForUpdates">
        <source>Check for updates</source>
        <translation>Preveri posodobitve</translation>
    </message>
    <message id="chooseALanguage">
        <source>Choose a language</source>
        <translation>Izberite jezik</translation>
    </message>
    <message id="chooseFolder">
        <source>Choose folder</source>
        <translation>Izberi mapo</translation>
    </message>
    <message id="choosePlan">
        <source>Choose a plan</source>
        <translation>Izberi paket</translation>
    </message>
    <message id="city">
        <source>City</source>
        <translation>Kraj</translation>
    </message>
    <message id="clickTranscribeToStart">
        <source>Click Transcribe to start transcribing.</source>
        <translation>Kliknite Prepiši, da začnete prepisovanje.</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Zapri</translation>
    </message>
    <message id="collapseSidebar">
        <source>Collapse sidebar</source>
        <translation>Strni stransko vrstico</translation>
    </message>
    <message id="combine">
        <source>Combine</source>
        <translation>Združi</translation>
    </message>
    <message id="connecting">
        <source>Connecting…</source>
        <translation>Povezovanje…</translation>
    </message>
    <message id="copiedToClipboard">
        <source>Copied to clipboard</source>
        <translation>Kopirano v odložišče</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>Kopiraj</translation>
    </message>
    <message id="copyLink">
        <source>Copy link</source>
        <translation>Kopiraj povezavo</translation>
    </message>
    <message id="couldNotConnectToLive">
        <source>Could not connect to live transcription.</source>
        <translation>Povezava s prepisovanjem v živo ni uspela.</translation>
    </message>
    <message id="couldNotPlayThisRecording">
        <source>Could not play this recording.</source>
        <translation>Tega posnetka ni mogoče predvajati.</translation>
    </message>
    <message id="couldNotStartRecording">
        <source>Could not start recording</source>
        <translation>Snemanja ni bilo mogoče začeti</translation>
    </message>
    <message id="couldntLoadFolders">
        <source>Couldn't load folders</source>
        <translation>Map ni bilo mogoče naložiti</translation>
    </message>
    <message id="couldntLoadOrganization">
        <source>Couldn't load your organization</source>
        <translation>Vaše organizacije ni bilo mogoče naložiti</translation>
    </message>
    <message id="couldntLoadTags">
        <source>Couldn't load tags</source>
        <translation>Oznak ni bilo mogoče naložiti</translation>
    </message>
    <message id="couldntLoadVocabulary">
        <source>Couldn't load your vocabulary</source>
        <translation>Vašega slovarja ni bilo mogoče naložiti</translation>
    </message>
    <message id="couldntRefreshOrganization">
        <source>Couldn't refresh the organization</source>
        <translation>Organizacije ni bilo mogoče osvežiti</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Ustvari</translation>
    </message>
    <message id="createAnOrganization">
        <source>Create an organization</source>
        <translation>Ustvarite organizacijo</translation>
    </message>
    <message id="createNewFolder">
        <source>Create New Folder</source>
        <translation>Ustvari novo mapo</translation>
    </message>
    <message id="createOrganization">
        <source>Create organization</source>
        <translation>Ustvari organizacijo</translation>
    </message>
    <message id="createShareLink">
        <source>Create share link</source>
        <translation>Ustvari povezavo za deljenje</translation>
    </message>
    <message id="csvFile">
        <source>CSV (.csv)</source>
        <translation>CSV (.csv)</translation>
    </message>
    <message id="currentPlan">
        <source>Current plan</source>
        <translation>Trenutni paket</translation>
    </message>
    <message id="dataRetention">
        <source>Data retention</source>
        <translation>Hramba podatkov</translation>
    </message>
    <message id="decisions">
        <source>Decisions</source>
        <translation>Odločitve</translation>
    </message>
    <message id="defaultMicrophone">
        <source>Default microphone</source>
        <translation>Privzeti mikrofon</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message id="deleteAudioFile">
        <source>Delete audio file?</source>
        <translation>Želite izbrisati zvočno datoteko?</translation>
    </message>
    <message id="deleteRecording">
        <source>Delete recording?</source>
        <translation>Želite izbrisati posnetek?</translation>
    </message>
    <message id="deleted2">
        <source>Deleted</source>
        <translation>Izbrisano</translation>
    </message>
    <message id="demoteToMember">
        <source>Demote to Member</source>
        <translation>Nastavi kot člana</translation>
    </message>
    <message id="demotedToMember">
        <source>Demoted to Member</source>
        <translation>Nastavljen kot član</translation>
    </message>
    <message id="discard">
        <source>Discard</source>
        <translation>Zavrzi</translation>
    </message>
    <message id="discardChanges">
        <source>Discard changes?</source>
        <translation>Želite zavreči spremembe?</translation>
    </message>
    <message id="discardRecording">
        <source>Discard recording?</source>
        <translation>Želite zavreči posnetek?</translation>
    </message>
    <message id="download">
        <source>Download</source>
        <translation>Prenesi</translation>
    </message>
    <message id="downloadAudio">
        <source>Download audio</source>
        <translation>Prenesi zvok</translation>
    </message>
    <message id="downloadDocx">
        <source>Download .docx</source>
        <translation>Prenesi .docx</translation>
    </message>
    <message id="draftEmail">
        <source>Draft Email</source>
        <translation>Osnutek e-pošte</translation>
    </message>
    <message id="dropFilesToUpload">
        <source>Drop audio or video files to upload them</source>
        <translation>Spustite zvočne ali video datoteke, da jih naložite</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Uredi</translation>
    </message>
    <message id="email">
        <source>Email</source>
        <translation>E-pošta</translation>
    </message>
    <message id="emailAiSubject">
        <source>Email AI Subject</source>
        <translation>E-pošta z zadevo UI</translation>
    </message>
    <message id="emailsCommaOrSpaceSeparated">
        <source>emails, comma or space separated</source>
        <translation>e-poštni naslovi, ločeni z vejico ali presledkom</translation>
    </message>
    <message id="enterAWordOrPhrase">
        <source>Enter a word or phrase</source>
        <translation>Vnesite besedo ali besedno zvezo</translation>
    </message>
    <message id="enterFolderName">
        <source>Enter folder name</source>
        <translation>Vnesite ime mape</translation>
    </message>
    <message id="enterTagName">
        <source>Enter tag name</source>
        <translation>Vnesite ime oznake</translation>
    </message>
    <message id="error">
        <source>Error.</source>
        <translation>Napaka.</translation>
    </message>
    <message id="export">
        <source>Export</source>
        <translation>Izvozi</translation>
    </message>
    <message id="exportFailed">
        <source>Export failed</source>
        <translation>Izvoz ni uspel</translation>
    </message>
    <message id="exportTranscript">
        <source>Export transcript</source>
        <translation>Izvozi prepis</translation>
    </message>
    <message id="fileMovedSuccessfully">
        <source>File moved successfully</source>
        <translation>Datoteka je uspešno premaknjena</translation>
    </message>
    <message id="fileRename">
        <source>File rename</source>
        <translation>Preimenovanje datoteke</translation>
    </message>
    <message id="fileRenameCompleted">
        <source>File rename completed</source>
        <translation>Preimenovanje datoteke je končano</translation>
    </message>
    <message id="fileRenameCompletedSuccessfully">
        <source>File rename completed successfully</source>
        <translation>Preimenovanje datoteke je uspešno končano</translation>
    </message>
    <message id="fileTagsUpdated">
        <source>File tags updated</source>
        <translation>Oznake datoteke so posodobljene</translation>
    </message>
    <message id="filesNotUploaded">
        <source>Not uploaded: {files}</source>
        <translation>Ni naloženo: {files}</translation>
    </message>
    <message id="find">
        <source>Find</source>
        <translation>Najdi</translation>
    </message>
    <message id="fixTranscript">
        <source>Fix Transcript</source>
        <translation>Popravi prepis</translation>
    </message>
    <message id="folderCreatedSuccessfully">
        <source>Folder created successfully</source>
        <translation>Mapa je uspešno ustvarjena</translation>
    </message>
    <message id="folderName">
        <source>Folder Name</source>
        <translation>Ime mape</translation>
    </message>
    <message id="freePlan">
        <source>Free plan</source>
        <translation>Brezplačni paket</translation>
    </message>
    <message id="generateStructuredMeetingOutputs">
        <source>Generate structured meeting outputs.</source>
        <translation>Ustvarite strukturirana gradiva sestanka.</translation>
    </message>
    <message id="generating">
        <source>Generating…</source>
        <translation>Ustvarjanje…</translation>
    </message>
    <message id="hideFillers">
        <source>Hide fillers</source>
        <translation>Skrij mašila</translation>
    </message>
    <message id="hoursMinutes">
        <source>{h}h {m}m</source>
        <translation>{h} h {m} min</translation>
    </message>
    <message id="htmlFile">
        <source>HTML (.html)</source>
        <translation>HTML (.html)</translation>
    </message>
    <message id="inline">
        <source>Inline</source>
        <translation>Ob besedilu</translation>
    </message>
    <message id="inviteCancelled">
        <source>Invite cancelled</source>
        <translation>Povabilo je preklicano</translation>
    </message>
    <message id="inviteMember">
        <source>Invite a member</source>
        <translation>Povabi člana</translation>
    </message>
    <message id="inviteMembers">
        <source>Invite members</source>
        <translation>Povabi člane</translation>
    </message>
    <message id="inviteResent">
        <source>Invite resent</source>
        <translation>Povabilo je znova poslano</translation>
    </message>
    <message id="invitesSent">
        <source>Invites sent</source>
        <translation>Povabila so poslana</translation>
    </message>
    <message id="jsonFile">
        <source>JSON (.json)</source>
        <translation>JSON (.json)</translation>
    </message>
    <message id="keepAudioCloud">
        <source>Keep audio in the cloud</source>
        <translation>Hrani zvok v oblaku</translation>
    </message>
    <message id="keepInvitation">
        <source>Keep invitation</source>
        <translation>Obdrži povabilo</translation>
    </message>
    <message id="keepTranscriptAudioInTheCloudOr">
        <source>Keep transcript &amp; audio in the cloud, or discard after the session.</source>
        <translation>Hranite prepis in zvok v oblaku ali ju po seji zavrzite.</translation>
    </message>
    <message id="keepTranscriptCloud">
        <source>Keep transcript in the cloud</source>
        <translation>Hrani prepis v oblaku</translation>
    </message>
    <message id="keptInTheCloud">
        <source>Kept in the cloud</source>
        <translation>Shranjeno v oblaku</translation>
    </message>
    <message id="keyringFailed">
        <source>Your sign-in could not be kept in the system keyring. Sign in again when you next open Parlonix.</source>
        <translation>Vaše prijave ni bilo mogoče shraniti v sistemsko shrambo ključev. Ob naslednjem odprtju Parlonixa se znova prijavite.</translation>
    </message>
    <message id="keyringRefused">
        <source>The system keyring refused to keep your sign-in; it may be locked. Unlock it, then sign in again.</source>
        <translation>Sistemska shramba ključev ni sprejela vaše prijave; morda je zaklenjena. Odklenite jo, nato se znova prijavite.</translation>
    </message>
    <message id="keyringUnavailable">
        <source>Parlonix keeps your sign-in in the system keyring, and none is running. Install and start GNOME Keyring or KWallet, then sign in again.</source>
        <translation>Parlonix hrani vašo prijavo v sistemski shrambi ključev, vendar nobena ne teče. Namestite in zaženite GNOME Keyring ali KWallet, nato se znova prijavite.</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Jezik</translation>
    </message>
    <message id="languageDetection">
        <source>Language detection</source>
        <translation>Zaznavanje jezika</translation>
    </message>
    <message id="languageHints">
        <source>Language hints</source>
        <translation>Jezikovni namigi</translation>
    </message>
    <message id="languageUpdated">
        <source>Language updated</source>
        <translation>Jezik posodobljen</translation>
    </message>
    <message id="leave">
        <source>Leave</source>
        <translation>Zapusti</translation>
    </message>
    <message id="leaveOrganization">
        <source>Leave organization</source>
        <translation>Zapusti organizacijo</translation>
    </message>
    <message id="linkCopied">
        <source>Link copied</source>
        <translation>Povezava kopirana</translation>
    </message>
    <message id="listeningSpeakIntoYourMicrophone">
        <source>Listening… speak into your microphone.</source>
        <translation>Poslušam… govorite v mikrofon.</translation>
    </message>
    <message id="loadMore">
        <source>Load more</source>
        <translation>Prikaži več</translation>
    </message>
    <message id="loadingYourVocabulary">
        <source>Loading your vocabulary…</source>
        <translation>Nalaganje slovarja…</translation>
    </message>
    <message id="loadingAudio">
        <source>Loading audio…</source>
        <translation>Nalaganje zvoka…</translation>
    </message>
    <message id="logOutOfParlonix">
        <source>Log out of Parlonix?</source>
        <translation>Se želite odjaviti iz aplikacije Parlonix?</translation>
    </message>
    <message id="logout">
        <source>Logout</source>
        <translation>Odjava</translation>
    </message>
    <message id="makeAiTitle">
        <source>Make AI title</source>
        <translation>Ustvari naslov z UI</translation>
    </message>
    <message id="manageBilling">
        <source>Manage billing</source>
        <translation>Upravljaj obračun</translation>
    </message>
    <message id="manageBillingOpensTheSecureStripePage">
        <source>Manage billing opens the secure Stripe page in your browser.</source>
        <translation>Gumb »Upravljaj obračun« odpre varno stran Stripe v brskalniku.</translation>
    </message>
    <message id="manageMembers">
        <source>Manage members</source>
        <translation>Upravljaj člane</translation>
    </message>
    <message id="manageTags">
        <source>Manage tags</source>
        <translation>Upravljaj oznake</translation>
    </message>
    <message id="manageYourOrganizationBillingOnTheSecure">
        <source>Manage your organization billing on the secure Stripe page.</source>
        <translation>Obračun organizacije upravljajte na varni strani Stripe.</translation>
    </message>
    <message id="markerLayoutBlock">
        <source>Block</source>
        <translation>V blokih</translation>
    </message>
    <message id="markerLayoutContinuous">
        <source>Continuous</source>
        <translation>Neprekinjeno</translation>
    </message>
    <message id="meetingKeypoints">
        <source>Meeting Keypoints</source>
        <translation>Ključne točke sestanka</translation>
    </message>
    <message id="meetingNotes">
        <source>Meeting Notes</source>
        <translation>Zapiski sestanka</translation>
    </message>
    <message id="meetingReport">
        <source>Meeting Report</source>
        <translation>Poročilo o sestanku</translation>
    </message>
    <message id="meetingToolsTitle">
        <source>Meeting tools</source>
        <translation>Orodja za sestanke</translation>
    </message>
    <message id="memberRemoved">
        <source>Member removed</source>
        <translation>Član je odstranjen</translation>
    </message>
    <message id="members">
        <source>Members</source>
        <translation>Člani</translation>
    </message>
    <message id="micHearingYou">
        <source>Hearing you</source>
        <translation>Slišim vas</translation>
    </message>
    <message id="micNoInput">
        <source>No input</source>
        <translation>Ni signala</translation>
    </message>
    <message id="microphoneAccessIsDeniedEnableItIn">
        <source>Microphone access is denied. Enable it in system settings.</source>
        <translation>Dostop do mikrofona je zavrnjen. Omogočite ga v sistemskih nastavitvah.</translation>
    </message>
    <message id="microphoneNamesAppearAfterAccessIsGranted">
        <source>Microphone names appear after access is granted once.</source>
        <translation>Imena mikrofonov se prikažejo, ko enkrat dovolite dostop.</translation>
    </message>
    <message id="minutesProcessed">
        <source>Minutes processed</source>
        <translation>Obdelane minute</translation>
    </message>
    <message id="mobileApp">
        <source>Mobile App</source>
        <translation>Mobilna aplikacija</translation>
    </message>
    <message id="mode">
        <source>Mode</source>
        <translation>Način</translation>
    </message>
    <message id="moreActions">
        <source>More actions</source>
        <translation>Več dejanj</translation>
    </message>
    <message id="moveToFolder">
        <source>Move to folder</source>
        <translation>Premakni v mapo</translation>
    </message>
    <message id="movingFile">
        <source>Moving: {file}</source>
        <translation>Premikanje: {file}</translation>
    </message>
    <message id="myTranscriptions">
        <source>My Transcriptions</source>
        <translation>Moji prepisi</translation>
    </message>
    <message id="myVocabularyCard">
        <source>My vocabulary</source>
        <translation>Moj slovar</translation>
    </message>
    <message id="nameIsRequired">
        <source>Name is required</source>
        <translation>Ime je obvezno</translation>
    </message>
    <message id="navDashboard">
        <source>Dashboard</source>
        <translation>Nadzorna plošča</translation>
    </message>
    <message id="navLiveTranslation">
        <source>Live Translation</source>
        <translation>Prevajanje v živo</translation>
    </message>
    <message id="navOrganization">
        <source>Organization</source>
        <translation>Organizacija</translation>
    </message>
    <message id="navUploadFile">
        <source>Upload file</source>
        <translation>Naloži datoteko</translation>
    </message>
    <message id="newRecording">
        <source>New recording</source>
        <translation>Nov posnetek</translation>
    </message>
    <message id="newTag">
        <source>New Tag</source>
        <translation>Nova oznaka</translation>
    </message>
    <message id="nextMeeting">
        <source>Next Meeting</source>
        <translation>Naslednji sestanek</translation>
    </message>
    <message id="noActiveSubscription">
        <source>No active subscription</source>
        <translation>Ni aktivne naročnine</translation>
    </message>
    <message id="noAudio">
        <source>No audio</source>
        <translation>Ni zvoka</translation>
    </message>
    <message id="noAudioFileFound">
        <source>No audio file found</source>
        <translation>Zvočne datoteke ni mogoče najti</translation>
    </message>
    <message id="noFilesMatchYourSearch">
        <source>No files match your search.</source>
        <translation>Nobena datoteka se ne ujema z iskanjem.</translation>
    </message>
    <message id="noFilesYet">
        <source>No files yet.</source>
        <translation>Še ni datotek.</translation>
    </message>
    <message id="noLanguageHint">
        <source>No language hint selected</source>
        <translation>Ni izbranega jezikovnega namiga</translation>
    </message>
    <message id="noMatches">
        <source>No matches</source>
        <translation>Ni zadetkov</translation>
    </message>
    <message id="noMicrophonesFound">
        <source>No microphones found</source>
        <translation>Ni najdenih mikrofonov</translation>
    </message>
    <message id="noPublicLinkYet">
        <source>No public link yet. Anyone you share the link with can view and download this transcript.</source>
        <translation>Javne povezave še ni. Vsak, s komer delite povezavo, si lahko ogleda in prenese ta prepis.</translation>
    </message>
    <message id="noRecordingsYetOpenRecorder">
        <source>No recordings yet. Open the Recorder to capture your first one.</source>
        <translation>Še ni posnetkov. Odprite Snemalnik in posnemite prvega.</translation>
    </message>
    <message id="noResultReturned">
        <source>No result returned.</source>
        <translation>Ni vrnjenega rezultata.</translation>
    </message>
    <message id="noTagsYet">
        <source>No tags yet.</source>
        <translation>Še ni oznak.</translation>
    </message>
    <message id="notViewedYet">
        <source>Not viewed yet</source>
        <translation>Še ni ogledano</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>Znova naloži</translation>
    </message>
    <message id="restoreUnsavedEditsFrom">
        <source>Restore unsaved edits from {time}</source>
        <translation>Obnovi neshranjene spremembe ({time})</translation>
    </message>
    <message id="runOnSavedVersion">
        <source>Run on the saved version</source>
        <translation>Zaženi na shranjeni različici</translation>
    </message>
    <message id="saveAndRun">
        <source>Save and run</source>
        <translation>Shrani in zaženi</translation>
    </message>
    <message id="saveChangesFirst">
        <source>Save your changes first?</source>
        <translation>Želite najprej shraniti spremembe?</translation>
    </message>
    <message id="saveChangesFirstMessage">
        <source>Meeting tools work on the transcript saved on the service, which does not have your latest corrections yet.</source>
        <translation>Orodja za sestanke delajo s prepisom, shranjenim v storitvi, ki še nima vaših zadnjih popravkov.</translation>
    </message>
    <message id="stillTranscribing">
        <source>Still transcribing</source>
        <translation>Prepis še poteka</translation>
    </message>
    <message id="stillTranscribingMessage">
        <source>This recording is still being transcribed. The transcript appears here as soon as it is ready.</source>
        <translation>Ta posnetek se še prepisuje. Prepis se bo prikazal tukaj, takoj ko bo pripravljen.</translation>
    </message>
    <message id="unsavedEditsFound">
        <source>Unsaved edits found</source>
        <translation>Najdene neshranjene spremembe</translation>
    </message>
    <message id="unsavedEditsFoundMessage">
        <source>Parlonix closed before your edits to this transcript were saved. They were kept on this computer.</source>
        <translation>Parlonix se je zaprl, preden so bile vaše spremembe tega prepisa shranjene. Ohranjene so v tem računalniku.</translation>
    </message>
    <message id="noVocabularyTermsYet">
        <source>No vocabulary terms yet.</source>
        <translation>V slovarju še ni izrazov.</translation>
    </message>
    <message id="notSet">
        <source>Not set</source>
        <translation>Ni nastavljeno</translation>
    </message>
    <message id="notSignedIn">
        <source>Not signed in.</source>
        <translation>Niste prijavljeni.</translation>
    </message>
    <message id="nothingToCopy">
        <source>Nothing to copy</source>
        <translation>Ni ničesar za kopiranje</translation>
    </message>
    <message id="nothingToCopyYet">
        <source>Nothing to copy yet</source>
        <translation>Še ni ničesar za kopiranje</translation>
    </message>
    <message id="nothingToEmail">
        <source>Nothing to email</source>
        <translation>Ni ničesar za pošiljanje po e-pošti</translation>
    </message>
    <message id="nothingToEmailYet">
        <source>Nothing to email yet</source>
        <translation>Še ni ničesar za pošiljanje po e-pošti</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>V redu</translation>
    </message>
    <message id="onDevice">
        <source>On device</source>
        <translation>V napravi</translation>
    </message>
    <message id="onlyTheOwnerCanEditOrganizationSettings">
        <source>Only the owner can edit organization settings.</source>
        <translation>Nastavitve organizacije lahko ureja samo lastnik.</translation>
    </message>
    <message id="open">
        <source>Open</source>
        <translation>Odpri</translation>
    </message>
    <message id="openInLibrary">
        <source>Open in library</source>
        <translation>Odpri v knjižnici</translation>
    </message>
    <message id="openQuestions">
        <source>Open Questions</source>
        <translation>Odprta vprašanja</translation>
    </message>
    <message id="openingYourBrowser">
        <source>Opening your browser…</source>
        <translation>Odpiranje brskalnika…</translation>
    </message>
    <message id="organizationCreated">
        <source>Organization created</source>
        <translation>Organizacija je ustvarjena</translation>
    </message>
    <message id="organizationName">
        <source>Organization name</source>
        <translation>Ime organizacije</translation>
    </message>
    <message id="organizationNameIsRequired">
        <source>Organization name is required</source>
        <translation>Ime organizacije je obvezno</translation>
    </message>
    <message id="original">
        <source>Original</source>
        <translation>Izvirnik</translation>
    </message>
    <message id="outOfMinutes">
        <source>Out of minutes or no active subscription.</source>
        <translation>Zmanjkalo je minut ali ni aktivne naročnine.</translation>
    </message>
    <message id="overview">
        <source>Overview</source>
        <translation>Pregled</translation>
    </message>
    <message id="pause">
        <source>Pause</source>
        <translation>Premor</translation>
    </message>
    <message id="pendingInvites">
        <source>Pending invites</source>
        <translation>Čakajoča povabila</translation>
    </message>
    <message id="permission">
        <source>Permission</source>
        <translation>Dovoljenje</translation>
    </message>
    <message id="permissionEditor">
        <source>Editor — can edit</source>
        <translation>Urednik — lahko ureja</translation>
    </message>
    <message id="permissionNeeded">
        <source>Permission needed</source>
        <translation>Potrebno je dovoljenje</translation>
    </message>
    <message id="permissionViewer">
        <source>Viewer — read &amp; download</source>
        <translation>Bralec — branje in prenos</translation>
    </message>
    <message id="plainTextFile">
        <source>Plain text (.txt)</source>
        <translation>Navadno besedilo (.txt)</translation>
    </message>
    <message id="plan">
        <source>Plan</source>
        <translation>Paket</translation>
    </message>
    <message id="playback">
        <source>Playback</source>
        <translation>Predvajanje</translation>
    </message>
    <message id="pleaseEnterAFolderName">
        <source>Please enter a folder name</source>
        <translation>Prosimo, vnesite ime mape</translation>
    </message>
    <message id="poolMinutesAndShareFoldersWithYour">
        <source>Pool minutes and share folders with your team.</source>
        <translation>Združite minute in delite mape s svojo ekipo.</translation>
    </message>
    <message id="postalCode">
        <source>Postal code</source>
        <translation>Poštna številka</translation>
    </message>
    <message id="pressEnterToAddMultipleInA">
        <source>Press Enter to add multiple in a row.</source>
        <translation>Pritisnite Enter, da jih dodate več zaporedoma.</translation>
    </message>
    <message id="processingOnServer">
        <source>Processing on server…</source>
        <translation>Obdelava na strežniku…</translation>
    </message>
    <message id="profile">
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message id="promoteToAdmin">
        <source>Promote to Admin</source>
        <translation>Povišaj v skrbnika</translation>
    </message>
    <message id="promotedToAdmin">
        <source>Promoted to Admin</source>
        <translation>Povišan v skrbnika</translation>
    </message>
    <message id="publicLink">
        <source>Public link</source>
        <translation>Javna povezava</translation>
    </message>
    <message id="recordAudioOfflineItStaysOnThis">
        <source>Record audio offline. It stays on this device until you upload it for transcription.</source>
        <translation>Snemajte zvok brez povezave. Ostane v tej napravi, dokler ga ne naložite za prepis.</translation>
    </message>
    <message id="recordSomethingFirst">
        <source>Record something first</source>
        <translation>Najprej nekaj posnemite</translation>
    </message>
    <message id="recordSomethingFirstMeetingToolsRunOn">
        <source>Record something first — meeting tools run on the transcript.</source>
        <translation>Najprej nekaj posnemite — orodja za sestanke delujejo na prepisu.</translation>
    </message>
    <message id="recorder">
        <source>Recorder</source>
        <translation>Snemalnik</translation>
    </message>
    <message id="recording">
        <source>Recording</source>
        <translation>Posnetek</translation>
    </message>
    <message id="recordingFolder">
        <source>Recording folder</source>
        <translation>Mapa za posnetke</translation>
    </message>
    <message id="recordingFolderHelp">
        <source>Where WAV files from live transcription and the Recorder are saved.</source>
        <translation>Kam se shranjujejo datoteke WAV iz prepisovanja v živo in Snemalnika.</translation>
    </message>
    <message id="recordings">
        <source>Recordings</source>
        <translation>Posnetki</translation>
    </message>
    <message id="registrationNumber">
        <source>Registration number</source>
        <translation>Matična številka</translation>
    </message>
    <message id="reloadThisTranscriptFromTheServerAnd">
        <source>Reload this transcript from the server and discard unsaved edits.</source>
        <translation>Znova naložite ta prepis s strežnika in zavrzite neshranjene spremembe.</translation>
    </message>
    <message id="removeFromOrganization">
        <source>Remove from organization</source>
        <translation>Odstrani iz organizacije</translation>
    </message>
    <message id="removeMember">
        <source>Remove member</source>
        <translation>Odstrani člana</translation>
    </message>
    <message id="removeMemberQuestion">
        <source>{name} will lose access to the organization's shared folders and pooled minutes.</source>
        <translation>{name} izgubi dostop do skupnih map in skupnih minut organizacije.</translation>
    </message>
    <message id="rename">
        <source>Rename</source>
        <translation>Preimenuj</translation>
    </message>
    <message id="renameRecording">
        <source>Rename recording</source>
        <translation>Preimenuj posnetek</translation>
    </message>
    <message id="requestFailed">
        <source>Request failed</source>
        <translation>Zahteva ni uspela</translation>
    </message>
    <message id="resend">
        <source>Resend</source>
        <translation>Pošlji znova</translation>
    </message>
    <message id="reset">
        <source>Reset</source>
        <translation>Ponastavi</translation>
    </message>
    <message id="restoreFailed">
        <source>Your last session could not be restored. Please sign in again.</source>
        <translation>Zadnje seje ni bilo mogoče obnoviti. Znova se prijavite.</translation>
    </message>
    <message id="restoreOffline">
        <source>Your last session could not be restored because the sign-in service could not be reached. Check your connection, then sign in again.</source>
        <translation>Zadnje seje ni bilo mogoče obnoviti, ker storitev za prijavo ni dosegljiva. Preverite povezavo, nato se znova prijavite.</translation>
    </message>
    <message id="restoreRefused">
        <source>Your last session has ended (it may have expired or been signed out elsewhere). Please sign in again.</source>
        <translation>Vaša zadnja seja je končana (morda je potekla ali je bila odjavljena drugje). Znova se prijavite.</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Nadaljuj</translation>
    </message>
    <message id="retry">
        <source>Retry</source>
        <translation>Poskusi znova</translation>
    </message>
    <message id="revoke">
        <source>Revoke</source>
        <translation>Ukini</translation>
    </message>
    <message id="revokeThisShareLinkConfirm">
        <source>Revoke this share link? Anyone who has it will lose access.</source>
        <translation>Želite ukiniti to povezavo za deljenje? Vsi, ki jo imajo, bodo izgubili dostop.</translation>
    </message>
    <message id="risks">
        <source>Risks</source>
        <translation>Tveganja</translation>
    </message>
    <message id="roleAdmin">
        <source>Admin</source>
        <translation>Skrbnik</translation>
    </message>
    <message id="roleMember">
        <source>Member</source>
        <translation>Član</translation>
    </message>
    <message id="roleOwner">
        <source>Owner</source>
        <translation>Lastnik</translation>
    </message>
    <message id="rootNoFolder">
        <source>Root (No folder)</source>
        <translation>Koren (brez mape)</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Shrani</translation>
    </message>
    <message id="saveFailed">
        <source>Save failed</source>
        <translation>Shranjevanje ni uspelo</translation>
    </message>
    <message id="saveSettings">
        <source>Save settings</source>
        <translation>Shrani nastavitve</translation>
    </message>
    <message id="saved">
        <source>Saved</source>
        <translation>Shranjeno</translation>
    </message>
    <message id="savedFile">
        <source>Saved {file}</source>
        <translation>Shranjeno {file}</translation>
    </message>
    <message id="savedRecordingsAppearUnder">
        <source>Saved recordings appear under Recordings</source>
        <translation>Shranjeni posnetki so prikazani v razdelku Posnetki</translation>
    </message>
    <message id="savedToThisDevice">
        <source>Saved to this device</source>
        <translation>Shranjeno v tej napravi</translation>
    </message>
    <message id="search">
        <source>Search…</source>
        <translation>Iskanje…</translation>
    </message>
    <message id="searchFiles">
        <source>Search files…</source>
        <translation>Iskanje datotek…</translation>
    </message>
    <message id="selectAtLeast2FilesToCombine">
        <source>Select at least 2 files to combine</source>
        <translation>Izberite vsaj 2 datoteki za združitev</translation>
    </message>
    <message id="selectPlaceholder">
        <source>Select…</source>
        <translation>Izberite…</translation>
    </message>
    <message id="sendInvites">
        <source>Send invites</source>
        <translation>Pošlji povabila</translation>
    </message>
    <message id="serviceAnswerUnreadable">
        <source>The service sent an answer that could not be read.</source>
        <translation>Storitev je poslala odgovor, ki ga ni bilo mogoče prebrati.</translation>
    </message>
    <message id="sessionEndedSignInAgain">
        <source>Your session has ended. Please sign in again.</source>
        <translation>Vaša seja je potekla. Prijavite se znova.</translation>
    </message>
    <message id="setTagsForFile">
        <source>Set tags for this file: {tags}</source>
        <translation>Nastavi oznake za datoteko: {tags}</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Nastavitve</translation>
    </message>
    <message id="settingsSaved">
        <source>Settings saved</source>
        <translation>Nastavitve so shranjene</translation>
    </message>
    <message id="share">
        <source>Share</source>
        <translation>Deli</translation>
    </message>
    <message id="showFillers">
        <source>Show fillers</source>
        <translation>Prikaži mašila</translation>
    </message>
    <message id="signedInThisSessionOnly">
        <source>Signed in until Parlonix closes</source>
        <translation>Prijavljeni do zaprtja Parlonixa</translation>
    </message>
    <message id="signIn">
        <source>Sign in</source>
        <translation>Prijava</translation>
    </message>
    <message id="signInCancelled">
        <source>Sign-in was cancelled.</source>
        <translation>Prijava je bila preklicana.</translation>
    </message>
    <message id="signInPortInUse">
        <source>Another program is using port %1, which Parlonix needs to sign you in. Close it and try again.</source>
        <translation>Drug program uporablja vrata %1, ki jih Parlonix potrebuje za prijavo. Zaprite ga in poskusite znova.</translation>
    </message>
    <message id="signInSecurely">
        <source>Opens your browser to sign in securely.</source>
        <translation>Za varno prijavo se odpre brskalnik.</translation>
    </message>
    <message id="signInTimedOut">
        <source>Sign-in timed out. Please try again.</source>
        <translation>Čas za prijavo je potekel. Poskusite znova.</translation>
    </message>
    <message id="signInToContinue">
        <source>Sign in to continue</source>
        <translation>Prijavite se za nadaljevanje</translation>
    </message>
    <message id="signedIn">
        <source>Signed in</source>
        <translation>Prijavljen uporabnik</translation>
    </message>
    <message id="signedOut">
        <source>Signed out</source>
        <translation>Odjavljeni ste</translation>
    </message>
    <message id="speakerDetection">
        <source>Speaker detection</source>
        <translation>Zaznavanje govorcev</translation>
    </message>
    <message id="speakerDiarization">
        <source>Speaker diarization</source>
        <translation>Ločevanje govorcev</translation>
    </message>
    <message id="stop">
        <source>STOP</source>
        <translation>USTAVI</translation>
    </message>
    <message id="storage">
        <source>Storage</source>
        <translation>Shramba</translation>
    </message>
    <message id="storageSettingsIntro">
        <source>Every recording is saved on this computer under Documents/Parlonix/Recordings, unless you pick another folder. You can also set an optional backup folder.</source>
        <translation>Vsak posnetek se shrani v ta računalnik v mapo Dokumenti/Parlonix/Recordings, razen če izberete drugo mapo. Nastavite lahko tudi neobvezno mapo za varnostne kopije.</translation>
    </message>
    <message id="subtitlesSrt">
        <source>Subtitles (.srt)</source>
        <translation>Podnapisi (.srt)</translation>
    </message>
    <message id="success">
        <source>Success</source>
        <translation>Uspešno</translation>
    </message>
    <message id="tagCreatedSuccessfully">
        <source>Tag created successfully</source>
        <translation>Oznaka je uspešno ustvarjena</translation>
    </message>
    <message id="tags">
        <source>Tags</source>
        <translation>Oznake</translation>
    </message>
    <message id="tapToStartRecording">
        <source>Tap to start recording from your microphone</source>
        <translation>Kliknite za začetek snemanja z mikrofonom</translation>
    </message>
    <message id="theAudioFileIsMissing">
        <source>The audio file is missing.</source>
        <translation>Zvočna datoteka manjka.</translation>
    </message>
    <message id="thinking">
        <source>Thinking…</source>
        <translation>Razmišljam…</translation>
    </message>
    <message id="thisActionIsPermanentAreYouSure">
        <source>This action is permanent. Are you sure?</source>
        <translation>To dejanje je trajno. Ste prepričani?</translation>
    </message>
    <message id="thisPermanentlyDeletesTheAudioFromThis">
        <source>This permanently deletes the audio from this device.</source>
        <translation>Zvok bo trajno izbrisan iz te naprave.</translation>
    </message>
    <message id="thisRecordingWillNotBeSaved">
        <source>This recording will not be saved.</source>
        <translation>Ta posnetek ne bo shranjen.</translation>
    </message>
    <message id="timeLeft">
        <source>{time} left</source>
        <translation>še {time}</translation>
    </message>
    <message id="transcribe">
        <source>Transcribe</source>
        <translation>Prepiši</translation>
    </message>
    <message id="transcribing">
        <source>Transcribing</source>
        <translation>Prepisovanje</translation>
    </message>
    <message id="transcript">
        <source>Transcript</source>
        <translation>Prepis</translation>
    </message>
    <message id="transcriptCleared">
        <source>Transcript cleared</source>
        <translation>Prepis je počiščen</translation>
    </message>
    <message id="transcriptionInProgressOrNotAvailableYet">
        <source>Transcription in progress or not available yet.</source>
        <translation>Prepis je v teku ali še ni na voljo.</translation>
    </message>
    <message id="transcriptionStarted">
        <source>Transcription started</source>
        <translation>Prepisovanje se je začelo</translation>
    </message>
    <message id="translate">
        <source>Translate</source>
        <translation>Prevedi</translation>
    </message>
    <message id="translateTo">
        <source>Translate to</source>
        <translation>Prevedi v</translation>
    </message>
    <message id="translation">
        <source>Translation</source>
        <translation>Prevod</translation>
    </message>
    <message id="translationAppearsHere">
        <source>Translation appears here</source>
        <translation>Tukaj se bo prikazal prevod</translation>
    </message>
    <message id="unsupportedMediaFiles">
        <source>Only audio and video files can be transcribed: {files}</source>
        <translation>Prepisati je mogoče samo zvočne in video datoteke: {files}</translation>
    </message>
    <message id="upload">
        <source>Upload</source>
        <translation>Naloži</translation>
    </message>
    <message id="uploadAudioOrVideoFile">
        <source>Upload audio or video file</source>
        <translation>Naloži zvočno ali video datoteko</translation>
    </message>
    <message id="uploadFailed">
        <source>Upload failed</source>
        <translation>Nalaganje ni uspelo</translation>
    </message>
    <message id="uploadFileForTranscription">
        <source>Upload file for transcription</source>
        <translation>Naloži datoteko za prepis</translation>
    </message>
    <message id="uploadQueuePosition">
        <source>{current} of {total}</source>
        <translation>{current} od {total}</translation>
    </message>
    <message id="uploaded">
        <source>Uploaded</source>
        <translation>Naloženo</translation>
    </message>
    <message id="uploading">
        <source>Uploading…</source>
        <translation>Nalaganje…</translation>
    </message>
    <message id="usage">
        <source>Usage</source>
        <translation>Poraba</translation>
    </message>
    <message id="usageThisMonth">
        <source>Usage this month (shared pool)</source>
        <translation>Poraba ta mesec (skupni fond)</translation>
    </message>
    <message id="usageUnavailable">
        <source>Usage unavailable</source>
        <translation>Poraba ni na voljo</translation>
    </message>
    <message id="validationError">
        <source>Validation Error</source>
        <translation>Napaka pri preverjanju</translation>
    </message>
    <message id="vatTaxId">
        <source>VAT / Tax ID</source>
        <translation>ID za DDV / davčna številka</translation>
    </message>
    <message id="viewDetails">
        <source>View details</source>
        <translation>Prikaži podrobnosti</translation>
    </message>
    <message id="viewedTimes" numerus="yes">
        <source>Viewed %n time(s)</source>
        <translation>
            <numerusform>Ogledano %n-krat</numerusform>
            <numerusform>Ogledano %n-krat</numerusform>
            <numerusform>Ogledano %n-krat</numerusform>
            <numerusform>Ogledano %n-krat</numerusform>
        </translation>
    </message>
    <message id="waitingToStart">
        <source>Waiting to start…</source>
        <translation>Čakanje na začetek…</translation>
    </message>
    <message id="webVtt">
        <source>WebVTT (.vtt)</source>
        <translation>WebVTT (.vtt)</translation>
    </message>
    <message id="whatWouldYouLikeToKnow">
        <source>What would you like to know about this transcript?</source>
        <translation>Kaj bi radi izvedeli o tem prepisu?</translation>
    </message>
    <message id="wordAddedToVocabulary">
        <source>Word added to vocabulary</source>
        <translation>Beseda je dodana v slovar</translation>
    </message>
    <message id="wordDocument">
        <source>Word document (.docx)</source>
        <translation>Dokument Word (.docx)</translation>
    </message>
    <message id="wordOrPhrase">
        <source>Word or phrase</source>
        <translation>Beseda ali besedna zveza</translation>
    </message>
    <message id="words" numerus="yes">
        <source>%n words</source>
        <translation>
            <numerusform>%n beseda</numerusform>
            <numerusform>%n besedi</numerusform>
            <numerusform>%n besede</numerusform>
            <numerusform>%n besed</numerusform>
        </translation>
    </message>
    <message id="youLeftTheOrganization">
        <source>You left the organization</source>
        <translation>Zapustili ste organizacijo</translation>
    </message>
    <message id="youManageBillingAndMembers">
        <source>You manage billing and members.</source>
        <translation>Vi upravljate obračun in člane.</translation>
    </message>
    <message id="youWillLoseAccessToSharedFolders">
        <source>You will lose access to shared folders and files.</source>
        <translation>Izgubili boste dostop do skupnih map in datotek.</translation>
    </message>
    <message id="filesSelected" numerus="yes">
        <source>%n file(s) selected</source>
        <translation>
            <numerusform>%n izbrana datoteka</numerusform>
            <numerusform>%n izbrani datoteki</numerusform>
            <numerusform>%n izbrane datoteke</numerusform>
            <numerusform>%n izbranih datotek</numerusform>
        </translation>
    </message>
    <message id="deleteFiles" numerus="yes">
        <source>Delete %n file(s)?</source>
        <translation>
            <numerusform>Želite izbrisati %n datoteko?</numerusform>
            <numerusform>Želite izbrisati %n datoteki?</numerusform>
            <numerusform>Želite izbrisati %n datoteke?</numerusform>
            <numerusform>Želite izbrisati %n datotek?</numerusform>
        </translation>
    </message>
    <message id="deleteFilesPermanently" numerus="yes">
        <source>This will permanently delete %n audio file(s) and their transcriptions. This cannot be undone.</source>
        <translation>
            <numerusform>Trajno bo izbrisana %n zvočna datoteka in njen prepis. Tega ni mogoče razveljaviti.</numerusform>
            <numerusform>Trajno bosta izbrisani %n zvočni datoteki in njuna prepisa. Tega ni mogoče razveljaviti.</numerusform>
            <numerusform>Trajno bodo izbrisane %n zvočne datoteke in njihovi prepisi. Tega ni mogoče razveljaviti.</numerusform>
            <numerusform>Trajno bo izbrisanih %n zvočnih datotek in njihovih prepisov. Tega ni mogoče razveljaviti.</numerusform>
        </translation>
    </message>
    <message id="filesDeleted" numerus="yes">
        <source>%n file(s) deleted</source>
        <translation>
            <numerusform>Izbrisana %n datoteka</numerusform>
            <numerusform>Izbrisani %n datoteki</numerusform>
            <numerusform>Izbrisane %n datoteke</numerusform>
            <numerusform>Izbrisanih %n datotek</numerusform>
        </translation>
    </message>
    <message id="filesNotDeleted" numerus="yes">
        <source>%n file(s) could not be deleted</source>
        <translation>
            <numerusform>%n datoteke ni bilo mogoče izbrisati</numerusform>
            <numerusform>%n datotek ni bilo mogoče izbrisati</numerusform>
            <numerusform>%n datotek ni bilo mogoče izbrisati</numerusform>
            <numerusform>%n datotek ni bilo mogoče izbrisati</numerusform>
        </translation>
    </message>
    <message id="viewSavedRecordings" numerus="yes">
        <source>View %n saved recording(s)</source>
        <translation>
            <numerusform>Prikaži %n shranjen posnetek</numerusform>
            <numerusform>Prikaži %n shranjena posnetka</numerusform>
            <numerusform>Prikaži %n shranjene posnetke</numerusform>
            <numerusform>Prikaži %n shranjenih posnetkov</numerusform>
        </translation>
    </message>
    <message id="transcriptsCombined">
        <source>Transcripts combined successfully</source>
        <translation>Prepisi so uspešno združeni</translation>
    </message>
    <message id="exportedFile">
        <source>Exported {file}</source>
        <translation>Izvoženo {file}</translation>
    </message>
    <message id="couldNotWriteFile">
        <source>Could not write {file}: {error}</source>
        <translation>Ni bilo mogoče zapisati {file}: {error}</translation>
    </message>
    <message id="itIsAFolder">
        <source>It is a folder</source>
        <translation>To je mapa</translation>
    </message>
    <message id="unknownError">
        <source>Unknown error</source>
        <translation>Neznana napaka</translation>
    </message>
    <message id="transcriptHasNoText">
        <source>Transcript has no text to export.</source>
        <translation>Prepis nima besedila za izvoz.</translation>
    </message>
    <message id="guest">
        <source>Guest</source>
        <translation>Gost</translation>
    </message>
    <message id="sizeOfTotal">
        <source>{sent} of {total}</source>
        <translation>{sent} od {total}</translation>
    </message>
    <message id="extractingAudio">
        <source>Extracting &amp; preparing audio and its components</source>
        <translation>Izvlečenje in priprava zvoka</translation>
    </message>
    <message id="recBadge">
        <source>REC</source>
        <translation>REC</translation>
    </message>
    <message id="paused">
        <source>Paused</source>
        <translation>V premoru</translation>
    </message>
    <message id="ready">
        <source>Ready</source>
        <translation>Pripravljeno</translation>
    </message>
    <message id="recordingTapStopToSave">
        <source>Recording… tap stop to save</source>
        <translation>Snemanje… kliknite stop, da shranite</translation>
    </message>
    <message id="pausedResumeOrStopToSave">
        <source>Paused — resume or stop to save</source>
        <translation>V premoru — nadaljujte ali kliknite stop, da shranite</translation>
    </message>
    <message id="uploadedStatus">
        <source>Uploaded</source>
        <translation>Naloženo</translation>
    </message>
    <message id="pageNotFound">
        <source>Page Not Found</source>
        <translation>Strani ni mogoče najti</translation>
    </message>
    <message id="noRouteFor">
        <source>No route for {route}</source>
        <translation>Ni strani za {route}</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Domov</translation>
    </message>
    <message id="speakerNumber">
        <source>Speaker {n}</source>
        <translation>Govorec {n}</translation>
    </message>
    <message id="sharedTranscriptMailSubject">
        <source>Parlonix - shared transcript</source>
        <translation>Parlonix - deljeni prepis</translation>
    </message>
    <message id="microphoneInputLevel">
        <source>Microphone input level</source>
        <translation>Raven vhoda mikrofona</translation>
    </message>
    <message id="percentLevel" numerus="yes">
        <source>%n percent</source>
        <translation>
            <numerusform>%n odstotek</numerusform>
            <numerusform>%n odstotka</numerusform>
            <numerusform>%n odstotki</numerusform>
            <numerusform>%n odstotkov</numerusform>
        </translation>
    </message>
    <message id="folderFileCount" numerus="yes">
        <source>(%n files)</source>
        <translation>
            <numerusform>(%n datoteka)</numerusform>
            <numerusform>(%n datoteki)</numerusform>
            <numerusform>(%n datoteke)</numerusform>
            <numerusform>(%n datotek)</numerusform>
        </translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>Končano</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Razveljavi</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>Uveljavi znova</translation>
    </message>
    <message id="followPlayback">
        <source>Follow playback</source>
        <translation>Sledi predvajanju</translation>
    </message>
    <message id="unsavedChangesTitle">
        <source>Unsaved changes</source>
        <translation>Neshranjene spremembe</translation>
    </message>
    <message id="unsavedChangesMessage">
        <source>This transcript has edits that are not saved. Save them before leaving?</source>
        <translation>Ta prepis ima neshranjene spremembe. Jih želite shraniti, preden odidete?</translation>
    </message>
    <message id="translationTab">
        <source>Translation ({language})</source>
        <translation>Prevod ({language})</translation>
    </message>
    <message id="couldNotOpenBrowser">
        <source>Could not open the browser to sign in.</source>
        <translation>Brskalnika za prijavo ni bilo mogoče odpreti.</translation>
    </message>
    <message id="noAuthorizationCode">
        <source>No authorization code returned.</source>
        <translation>Koda za avtorizacijo ni bila prejeta.</translation>
    </message>
    <message id="tokenExchangeFailed">
        <source>Token exchange failed ({status}).</source>
        <translation>Izmenjava žetona ni uspela ({status}).</translation>
    </message>
    <message id="profileFailed">
        <source>Could not load your profile.</source>
        <translation>Vašega profila ni bilo mogoče naložiti.</translation>
    </message>
    <message id="sessionRefreshFailed">
        <source>Session refresh failed.</source>
        <translation>Osvežitev seje ni uspela.</translation>
    </message>
    <message id="signInAlreadyWaiting">
        <source>A sign-in is already waiting for the browser.</source>
        <translation>Prijava že čaka na brskalnik.</translation>
    </message>
    <message id="signInPageCloseTab">
        <source>You can close this tab and return to Parlonix.</source>
        <translation>Ta zavihek lahko zaprete in se vrnete v Parlonix.</translation>
    </message>
    <message id="signInPageFailed">
        <source>Sign-in failed</source>
        <translation>Prijava ni uspela</translation>
    </message>
    <message id="signInPageSucceeded">
        <source>Signed in</source>
        <translation>Prijava je uspela</translation>
    </message>
    <message id="signInPageTryAgain">
        <source>Please return to Parlonix and try again.</source>
        <translation>Vrnite se v Parlonix in poskusite znova.</translation>
    </message>
    <message id="signInFailedWith">
        <source>Sign-in failed: {error}</source>
        <translation>Prijava ni uspela: {error}</translation>
    </message>
    <message id="signInListenFailed">
        <source>Could not wait for the browser's answer on port {port} ({error}).</source>
        <translation>Na vratih {port} ni mogoče čakati na odgovor brskalnika ({error}).</translation>
    </message>
    <message id="signInNoAccessToken">
        <source>The sign-in service did not send an access token.</source>
        <translation>Storitev za prijavo ni poslala žetona za dostop.</translation>
    </message>
    <message id="profileWithoutSubject">
        <source>The sign-in service sent a profile without a user ID.</source>
        <translation>Storitev za prijavo je poslala profil brez ID-ja uporabnika.</translation>
    </message>
    <message id="cannotReadFile">
        <source>Cannot read {file}: {error}</source>
        <translation>Datoteke {file} ni mogoče prebrati: {error}</translation>
    </message>
    <message id="uploadCancelled">
        <source>Upload cancelled.</source>
        <translation>Nalaganje je preklicano.</translation>
    </message>
    <message id="transcriptNotFound">
        <source>Transcript not found.</source>
        <translation>Prepisa ni mogoče najti.</translation>
    </message>
    <message id="noNameReturned">
        <source>No name returned.</source>
        <translation>Ime ni bilo prejeto.</translation>
    </message>
    <message id="micPermissionDenied">
        <source>Microphone permission denied</source>
        <translation>Dostop do mikrofona je zavrnjen</translation>
    </message>
    <message id="microphoneNotOpened">
        <source>The microphone could not be opened.</source>
        <translation>Mikrofona ni bilo mogoče odpreti.</translation>
    </message>
    <message id="recordingKeptListUnreadable">
        <source>The recording {file} was kept on the disk, but the list of recordings cannot be loaded: {error}</source>
        <translation>Posnetek {file} je shranjen na disku, vendar seznama posnetkov ni mogoče naložiti: {error}</translation>
    </message>
    <message id="recordingsIndexNotKeptAside">
        <source>The recordings index {file} cannot be read, and it cannot be kept aside as {aside}; it was left as it is.</source>
        <translation>Kazala posnetkov {file} ni mogoče prebrati in ga ni mogoče shraniti ob strani kot {aside}; ostalo je nespremenjeno.</translation>
    </message>
    <message id="cannotCreateFolder">
        <source>Cannot create the folder {folder}.</source>
        <translation>Mape {folder} ni mogoče ustvariti.</translation>
    </message>
    <message id="cannotWriteRecordingsIndex">
        <source>Cannot write the recordings index {file}: {error}</source>
        <translation>Kazala posnetkov {file} ni mogoče zapisati: {error}</translation>
    </message>
    <message id="cannotReadAudioFile">
        <source>Cannot read the audio file {file}: {error}</source>
        <translation>Zvočne datoteke {file} ni mogoče prebrati: {error}</translation>
    </message>
    <message id="audioFileTooLargeForWav">
        <source>The audio file {file} is too large for a WAV file ({size} bytes; a WAV file holds less than 4 GiB of audio).</source>
        <translation>Zvočna datoteka {file} je prevelika za datoteko WAV ({size} B; datoteka WAV sprejme manj kot 4 GiB zvoka).</translation>
    </message>
    <message id="cannotWriteWavFile">
        <source>Cannot write the WAV file {file}: {error}</source>
        <translation>Datoteke WAV {file} ni mogoče zapisati: {error}</translation>
    </message>
    <message id="audioFileEndedEarly">
        <source>it ended early</source>
        <translation>končala se je prezgodaj</translation>
    </message>
    <message id="cannotWriteRecording">
        <source>Cannot write the recording {file}: {error}</source>
        <translation>Posnetka {file} ni mogoče zapisati: {error}</translation>
    </message>
    <message id="recordingReachedWavLimit">
        <source>The recording reached the largest size a WAV file can hold.</source>
        <translation>Posnetek je dosegel največjo velikost, ki jo sprejme datoteka WAV.</translation>
    </message>
    <message id="backupSourceMissing">
        <source>The file to back up does not exist: {file}</source>
        <translation>Datoteka za varnostno kopijo ne obstaja: {file}</translation>
    </message>
    <message id="backupFolderIsFile">
        <source>The backup folder is a file, not a folder: {folder}</source>
        <translation>Mapa za varnostne kopije je datoteka, ne mapa: {folder}</translation>
    </message>
    <message id="backupFolderNotCreated">
        <source>The backup folder could not be created: {folder}</source>
        <translation>Mape za varnostne kopije ni bilo mogoče ustvariti: {folder}</translation>
    </message>
    <message id="backupTargetIsFolder">
        <source>A folder is in the way of the backup copy: {file}</source>
        <translation>Varnostne kopije ni mogoče ustvariti, ker je na njenem mestu mapa: {file}</translation>
    </message>
    <message id="backupSourceUnreadable">
        <source>The file to back up cannot be read: {file} ({error})</source>
        <translation>Datoteke za varnostno kopijo ni mogoče prebrati: {file} ({error})</translation>
    </message>
    <message id="backupFolderNotWritable">
        <source>The backup folder is not writable: {folder} ({error})</source>
        <translation>V mapo za varnostne kopije ni mogoče pisati: {folder} ({error})</translation>
    </message>
    <message id="backupReadFailed">
        <source>Reading {file} failed: {error}</source>
        <translation>Branje datoteke {file} ni uspelo: {error}</translation>
    </message>
    <message id="backupWriteFailed">
        <source>Writing the backup copy {file} failed: {error}</source>
        <translation>Zapisovanje varnostne kopije {file} ni uspelo: {error}</translation>
    </message>
    <message id="exportTooLargeForZip">
        <source>The export is too large for a ZIP package.</source>
        <translation>Izvoz je prevelik za paket ZIP.</translation>
    </message>
    <message id="unknownExportFormat">
        <source>Unknown format: {format}</source>
        <translation>Neznana oblika: {format}</translation>
    </message>
    <message id="untitled">
        <source>Untitled</source>
        <translation>Brez naslova</translation>
    </message>
    <message id="folderDefaultName">
        <source>Folder</source>
        <translation>Mapa</translation>
    </message>
    <message id="tagDefaultName">
        <source>Tag</source>
        <translation>Oznaka</translation>
    </message>
    <message id="recordingFallbackName">
        <source>Recording</source>
        <translation>Posnetek</translation>
    </message>
    <message id="recordingDefaultName">
        <source>Recording {date}</source>
        <translation>Posnetek {date}</translation>
    </message>
    <message id="aiButton">
        <source>AI</source>
        <translation>UI</translation>
    </message>
    <message id="liveSession">
        <source>Live session</source>
        <translation>Seja v živo</translation>
    </message>
    <message id="transcriptMailSubject">
        <source>Transcript from Parlonix</source>
        <translation>Prepis iz aplikacije Parlonix</translation>
    </message>
    <message id="replaceWith">
        <source>Replace with</source>
        <translation>Zamenjaj z</translation>
    </message>
    <message id="matchCase">
        <source>Case</source>
        <translation>Velike črke</translation>
    </message>
    <message id="previousMatch">
        <source>Previous</source>
        <translation>Prejšnji</translation>
    </message>
    <message id="nextMatch">
        <source>Next</source>
        <translation>Naslednji</translation>
    </message>
    <message id="replace">
        <source>Replace</source>
        <translation>Zamenjaj</translation>
    </message>
    <message id="replaceAll">
        <source>Replace all</source>
        <translation>Zamenjaj vse</translation>
    </message>
    <message id="gptTokens">
        <source>GPT tokens</source>
        <translation>Žetoni GPT</translation>
    </message>
    <message id="manageMembersLink">
        <source>Manage members →</source>
        <translation>Upravljaj člane →</translation>
    </message>
    <message id="ownerYou">
        <source>You</source>
        <translation>Vi</translation>
    </message>
    <message id="percentUsed">
        <source>{percent}% used</source>
        <translation>Porabljeno: {percent} %</translation>
    </message>
    <message id="orgMemberCount" numerus="yes">
        <source>%n member(s)</source>
        <translation>
            <numerusform>%n član</numerusform>
            <numerusform>%n člana</numerusform>
            <numerusform>%n člani</numerusform>
            <numerusform>%n članov</numerusform>
        </translation>
    </message>
    <message id="checkingForUpdates">
        <source>Checking for updates…</source>
        <translation>Iskanje posodobitev…</translation>
    </message>
    <message id="youAreUpToDate">
        <source>You're up to date!</source>
        <translation>Imate najnovejšo različico!</translation>
    </message>
    <message id="upToDateDetail">
        <source>Parlonix %1 is the newest version available.</source>
        <translation>Parlonix %1 je najnovejša razpoložljiva različica.</translation>
    </message>
    <message id="newVersionAvailable">
        <source>A new version of Parlonix is available!</source>
        <translation>Na voljo je nova različica programa Parlonix!</translation>
    </message>
    <message id="newVersionAvailableDetail">
        <source>Parlonix %1 is now available — you have %2.</source>
        <translation>Parlonix %1 je zdaj na voljo – vi imate %2.</translation>
    </message>
    <message id="updateCheckFailed">
        <source>Update check failed</source>
        <translation>Preverjanje posodobitev ni uspelo</translation>
    </message>
    <message id="updateFeedNotSet">
        <source>This build names no valid update address.</source>
        <translation>Ta različica nima veljavnega naslova za posodobitve.</translation>
    </message>
    <message id="updateFeedUnreachable">
        <source>The update server could not be reached (%1).</source>
        <translation>Strežnika za posodobitve ni bilo mogoče doseči (%1).</translation>
    </message>
    <message id="updateFeedMalformed">
        <source>The update information could not be read (%1).</source>
        <translation>Podatkov o posodobitvah ni bilo mogoče prebrati (%1).</translation>
    </message>
    <message id="releasedOn">
        <source>Released %1</source>
        <translation>Izdano: %1</translation>
    </message>
    <message id="releaseNotes">
        <source>Release notes</source>
        <translation>Opombe ob izdaji</translation>
    </message>
    <message id="downloadUpdate">
        <source>Download update</source>
        <translation>Prenesi posodobitev</translation>
    </message>
    <message id="softwareUpdate">
        <source>Software Update</source>
        <translation>Posodobitev programa</translation>
    </message>
    <message id="usedOfMaxMinutes">
        <source>%1 / %2 min</source>
        <translation>%1 / %2 min</translation>
    </message>
    <message id="minutesUsedThisMonth">
        <source>%1 of %2 minutes used this month</source>
        <translation>Porabljene minute ta mesec: %1 od %2</translation>
    </message>
    <message id="loadingEllipsis">
        <source>Loading…</source>
        <translation>Nalaganje…</translation>
    </message>
    <message id="removeWord">
        <source>Remove</source>
        <translation>Odstrani</translation>
    </message>
    <message id="liveAudioCantBeSaved">
        <source>Live audio can't be saved: {error}</source>
        <translation>Zvoka v živo ni mogoče shraniti: {error}</translation>
    </message>
    <message id="liveAudioKeptAt">
        <source>The live recording could not be saved. Its audio is kept in {file} and becomes a recording at the next start.</source>
        <translation>Posnetka v živo ni bilo mogoče shraniti. Njegov zvok je shranjen v {file} in ob naslednjem zagonu postane posnetek.</translation>
    </message>
    <message id="liveAudioRecovered">
        <source>The audio of an unfinished live session was saved as the recording {name}.</source>
        <translation>Zvok nedokončane seje v živo je bil shranjen kot posnetek {name}.</translation>
    </message>
    <message id="liveTranscriptionFailed">
        <source>Live transcription failed.</source>
        <translation>Prepis v živo ni uspel.</translation>
    </message>
    <message id="microphoneStreamFailed">
        <source>Microphone stream failed.</source>
        <translation>Tok mikrofona se je prekinil.</translation>
    </message>
    <message id="liveConnectionLost">
        <source>Live transcription connection lost.</source>
        <translation>Povezava s prepisom v živo je prekinjena.</translation>
    </message>
    <message id="liveConnectionLostBecause">
        <source>Live transcription connection lost. {error}</source>
        <translation>Povezava s prepisom v živo je prekinjena. {error}</translation>
    </message>
    <message id="liveDisconnected">
        <source>Live transcription disconnected.</source>
        <translation>Prepis v živo je bil odklopljen.</translation>
    </message>
    <message id="translationWindows" numerus="yes">
        <source>%n window(s)</source>
        <translation>
            <numerusform>%n okno</numerusform>
            <numerusform>%n okni</numerusform>
            <numerusform>%n okna</numerusform>
            <numerusform>%n oken</numerusform>
        </translation>
    </message>
    <message id="translationUsage" numerus="yes">
        <source>≈%n× usage</source>
        <translation>
            <numerusform>≈%n× porabe</numerusform>
            <numerusform>≈%n× porabe</numerusform>
            <numerusform>≈%n× porabe</numerusform>
            <numerusform>≈%n× porabe</numerusform>
        </translation>
    </message>
    <message id="micBusyRecordingForLive">
        <source>Recording is in progress. Stop it before starting live transcription.</source>
        <translation>Snemanje poteka. Ustavite ga, preden začnete prepis v živo.</translation>
    </message>
    <message id="micBusyLiveForRecording">
        <source>Live transcription is running. Stop it before starting a recording.</source>
        <translation>Prepis v živo teče. Ustavite ga, preden začnete snemati.</translation>
    </message>
    <message id="recordingStoppedDiskFull">
        <source>The disk is full: the recording was stopped and saved up to {time}.</source>
        <translation>Disk je poln: snemanje je bilo ustavljeno in shranjeno do {time}.</translation>
    </message>
    <message id="recordingStoppedWriteFailed">
        <source>The recording could not be written ({error}): it was stopped and saved up to {time}.</source>
        <translation>Posnetka ni bilo mogoče zapisati ({error}): snemanje je bilo ustavljeno in shranjeno do {time}.</translation>
    </message>
    <message id="liveConnectTimedOut">
        <source>Could not connect to live transcription: the service did not answer within {seconds} seconds.</source>
        <translation>Povezava s prepisom v živo ni uspela: storitev ni odgovorila v {seconds} sekundah.</translation>
    </message>
    <message id="liveAudioStoppedDiskFull">
        <source>The disk is full: the audio of this live session is no longer saved (it is saved up to {time}). The transcription goes on.</source>
        <translation>Disk je poln: zvok te seje v živo se ne shranjuje več (shranjen je do {time}). Prepis se nadaljuje.</translation>
    </message>
    <message id="liveAudioStoppedWriteFailed">
        <source>The audio of this live session can no longer be saved ({error}); it is saved up to {time}. The transcription goes on.</source>
        <translation>Zvoka te seje v živo ni več mogoče shranjevati ({error}); shranjen je do {time}. Prepis se nadaljuje.</translation>
    </message>
    <message id="microphoneCouldNotBeOpenedBecause">
        <source>The microphone could not be opened: {error}</source>
        <translation>Mikrofona ni bilo mogoče odpreti: {error}</translation>
    </message>
    <message id="noMicrophoneAvailable">
        <source>no microphone is available</source>
        <translation>na voljo ni nobenega mikrofona</translation>
    </message>
    <message id="microphoneRefusedByAudioSystem">
        <source>the audio system could not open it (error {code})</source>
        <translation>zvočni sistem ga ni mogel odpreti (napaka {code})</translation>
    </message>
    <message id="replaceUnkeptTranscript">
        <source>The previous transcript is kept nowhere else and was not copied. Start a new one and lose it?</source>
        <translation>Prejšnji prepis ni shranjen nikjer drugje in ni bil kopiran. Želite začeti novega in ga izgubiti?</translation>
    </message>
    <message id="startNewTranscript">
        <source>Start new</source>
        <translation>Začni novega</translation>
    </message>
    <message id="activityRecording">
        <source>A recording is in progress.</source>
        <translation>Snemanje poteka.</translation>
    </message>
    <message id="activityLive">
        <source>Live transcription is running.</source>
        <translation>Prepis v živo teče.</translation>
    </message>
    <message id="quitWhileActiveTitle">
        <source>Quit Parlonix?</source>
        <translation>Želite zapreti Parlonix?</translation>
    </message>
    <message id="stopAndSave">
        <source>Stop and save</source>
        <translation>Ustavi in shrani</translation>
    </message>
    <message id="keepRunning">
        <source>Keep running</source>
        <translation>Nadaljuj</translation>
    </message>
    <message id="quitWhileActiveBody">
        <source>{activity} Stop it and save it on this device before quitting?</source>
        <translation>{activity} Ga želite ustaviti in shraniti v tej napravi, preden zaprete aplikacijo?</translation>
    </message>
    <message id="signOutWhileActiveBody">
        <source>{activity} Signing out stops it and saves it on this device.</source>
        <translation>{activity} Odjava ga ustavi in shrani v tej napravi.</translation>
    </message>
    <message id="stopAndSignOut">
        <source>Stop and sign out</source>
        <translation>Ustavi in se odjavi</translation>
    </message>
</context>
</TS>
