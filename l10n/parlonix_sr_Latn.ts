<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr_Latn_RS" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="accountNotSetUp">
        <source>Your account isn't set up yet. Sign in on the web once to finish setup.</source>
        <translation>Vaš nalog još nije podešen. Prijavite se jednom na vebu da biste završili podešavanje.</translation>
    </message>
    <message id="actionItems">
        <source>Action Items</source>
        <translation>Zadaci za izvršenje</translation>
    </message>
    <message id="addALanguageHint">
        <source>+ Add a language hint</source>
        <translation>+ Dodaj nagoveštaj jezika</translation>
    </message>
    <message id="addLanguage">
        <source>+ Add language</source>
        <translation>+ Dodaj jezik</translation>
    </message>
    <message id="addLanguageHint">
        <source>+ Language hint</source>
        <translation>+ Nagoveštaj jezika</translation>
    </message>
    <message id="addNamesJargonAndAcronymsToImprove">
        <source>Add names, jargon, and acronyms to improve transcription accuracy.</source>
        <translation>Dodajte imena, stručne izraze i skraćenice da biste poboljšali tačnost transkripcije.</translation>
    </message>
    <message id="addToVocabulary">
        <source>Add to vocabulary</source>
        <translation>Dodaj u rečnik</translation>
    </message>
    <message id="addUpTo3LanguagesYouExpect">
        <source>Add up to 3 languages you expect to hear to improve accuracy.</source>
        <translation>Za veću tačnost navedite do 3 jezika koja očekujete u govoru.</translation>
    </message>
    <message id="addWord">
        <source>Add word</source>
        <translation>Dodaj reč</translation>
    </message>
    <message id="address">
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message id="aiEmail">
        <source>AI Email</source>
        <translation>AI e-pošta</translation>
    </message>
    <message id="aiFileRenameStarted">
        <source>AI file rename started</source>
        <translation>AI preimenovanje datoteke je započeto</translation>
    </message>
    <message id="allFiles">
        <source>All Files</source>
        <translation>Sve datoteke</translation>
    </message>
    <message id="allTags">
        <source>All Tags</source>
        <translation>Sve oznake</translation>
    </message>
    <message id="alreadyInYourVocabulary">
        <source>Already in your vocabulary.</source>
        <translation>Već postoji u vašem rečniku.</translation>
    </message>
    <message id="answer">
        <source>Answer</source>
        <translation>Odgovor</translation>
    </message>
    <message id="anyoneWithThisLinkCanView">
        <source>Anyone with this link can view and download the transcript. They cannot play the audio.</source>
        <translation>Svako ko ima ovaj link može da pregleda i preuzme transkript, ali ne može da pusti zvuk.</translation>
    </message>
    <message id="appDefault">
        <source>Documents/Parlonix/Recordings</source>
        <translation>Dokumenti/Parlonix/Recordings</translation>
    </message>
    <message id="ask">
        <source>Ask</source>
        <translation>Pitaj</translation>
    </message>
    <message id="askAQuestion">
        <source>Ask a question</source>
        <translation>Postavi pitanje</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message id="audioFileDeleted">
        <source>Audio file deleted!</source>
        <translation>Audio datoteka je obrisana!</translation>
    </message>
    <message id="audioRecordedOnThisDeviceUploadA">
        <source>Audio recorded on this device. Upload a recording to transcribe it.</source>
        <translation>Zvuk snimljen na ovom uređaju. Otpremite snimak da biste ga transkribovali.</translation>
    </message>
    <message id="audioVideo">
        <source>Audio &amp; video</source>
        <translation>Audio i video</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Nazad</translation>
    </message>
    <message id="backToLibrary">
        <source>Back to library</source>
        <translation>Nazad u biblioteku</translation>
    </message>
    <message id="backupFolder">
        <source>Backup folder</source>
        <translation>Fascikla za rezervne kopije</translation>
    </message>
    <message id="backupFolderHelp">
        <source>Optional — a copy of every recording is saved here as well.</source>
        <translation>Opciono — ovde se čuva i kopija svakog snimka.</translation>
    </message>
    <message id="billing">
        <source>Billing</source>
        <translation>Naplata</translation>
    </message>
    <message id="billingEmail">
        <source>Billing email</source>
        <translation>E-pošta za naplatu</translation>
    </message>
    <message id="billingEmailOptional">
        <source>Billing email (optional)</source>
        <translation>E-pošta za naplatu (opciono)</translation>
    </message>
    <message id="browserDidNotOpen">
        <source>If your browser didn't open, paste this link into it</source>
        <translation>Ako se pregledač nije otvorio, nalepite ovaj link u njega</translation>
    </message>
    <message id="byPerson">
        <source>By Person</source>
        <translation>Po osobama</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
    <message id="cancelInvitation">
        <source>Cancel invitation</source>
        <translation>Otkaži pozivnicu</translation>
    </message>
    <message id="cancelInvitationQuestion">
        <source>The invitation sent to {email} will no longer let them join.</source>
        <translation>Pozivnica poslata na {email} više neće omogućavati pridruživanje.</translation>
    </message>
    <message id="cantReachParlonix">
        <source>Can't reach Parlonix right now.</source>
        <translation>Parlonix trenutno nije dostupan.</translation>
    </message>
    <message id="checkForUpdates">
        <source>Check for updates</source>
        <translation>Proveri ažuriranja</translation>
    </message>
    <message id="chooseALanguage">
        <source>Choose a language</source>
        <translation>Izaberite jezik</translation>
    </message>
    <message id="chooseFolder">
        <source>Choose folder</source>
        <translation>Izaberi fasciklu</translation>
    </message>
    <message id="choosePlan">
        <source>Choose a plan</source>
        <translation>Izaberi paket</translation>
    </message>
    <message id="city">
        <source>City</source>
        <translation>Grad</translation>
    </message>
    <message id="clickTranscribeToStart">
        <source>Click Transcribe to start transcribing.</source>
        <translation>Kliknite na Transkribuj da biste započeli transkripciju.</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
    <message id="collapseSidebar">
        <source>Collapse sidebar</source>
        <translation>Skupi bočnu traku</translation>
    </message>
    <message id="combine">
        <source>Combine</source>
        <translation>Spoji</translation>
    </message>
    <message id="connecting">
        <source>Connecting…</source>
        <translation>Povezivanje…</translation>
    </message>
    <message id="copiedToClipboard">
        <source>Copied to clipboard</source>
        <translation>Kopirano u ostavu</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>Kopiraj</translation>
    </message>
    <message id="copyLink">
        <source>Copy link</source>
        <translation>Kopiraj link</translation>
    </message>
    <message id="couldNotConnectToLive">
        <source>Could not connect to live transcription.</source>
        <translation>Povezivanje sa transkripcijom uživo nije uspelo.</translation>
    </message>
    <message id="couldNotPlayThisRecording">
        <source>Could not play this recording.</source>
        <translation>Ovaj snimak nije moguće reprodukovati.</translation>
    </message>
    <message id="couldNotStartRecording">
        <source>Could not start recording</source>
        <translation>Snimanje nije moguće započeti</translation>
    </message>
    <message id="couldntLoadFolders">
        <source>Couldn't load folders</source>
        <translation>Nije moguće učitati fascikle</translation>
    </message>
    <message id="couldntLoadOrganization">
        <source>Couldn't load your organization</source>
        <translation>Nije moguće učitati vašu organizaciju</translation>
    </message>
    <message id="couldntLoadTags">
        <source>Couldn't load tags</source>
        <translation>Nije moguće učitati oznake</translation>
    </message>
    <message id="couldntLoadVocabulary">
        <source>Couldn't load your vocabulary</source>
        <translation>Nije moguće učitati vaš rečnik</translation>
    </message>
    <message id="couldntRefreshOrganization">
        <source>Couldn't refresh the organization</source>
        <translation>Nije moguće osvežiti organizaciju</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Kreiraj</translation>
    </message>
    <message id="createAnOrganization">
        <source>Create an organization</source>
        <translation>Kreirajte organizaciju</translation>
    </message>
    <message id="createNewFolder">
        <source>Create New Folder</source>
        <translation>Kreiraj novu fasciklu</translation>
    </message>
    <message id="createOrganization">
        <source>Create organization</source>
        <translation>Kreiraj organizaciju</translation>
    </message>
    <message id="createShareLink">
        <source>Create share link</source>
        <translation>Kreiraj link za deljenje</translation>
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
        <translation>Čuvanje podataka</translation>
    </message>
    <message id="decisions">
        <source>Decisions</source>
        <translation>Odluke</translation>
    </message>
    <message id="defaultMicrophone">
        <source>Default microphone</source>
        <translation>Podrazumevani mikrofon</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Obriši</translation>
    </message>
    <message id="deleteAudioFile">
        <source>Delete audio file?</source>
        <translation>Obrisati audio datoteku?</translation>
    </message>
    <message id="deleteRecording">
        <source>Delete recording?</source>
        <translation>Obrisati snimak?</translation>
    </message>
    <message id="deleted2">
        <source>Deleted</source>
        <translation>Obrisano</translation>
    </message>
    <message id="demoteToMember">
        <source>Demote to Member</source>
        <translation>Vrati u ulogu člana</translation>
    </message>
    <message id="demotedToMember">
        <source>Demoted to Member</source>
        <translation>Vraćen u ulogu člana</translation>
    </message>
    <message id="discard">
        <source>Discard</source>
        <translation>Odbaci</translation>
    </message>
    <message id="discardChanges">
        <source>Discard changes?</source>
        <translation>Odbaciti izmene?</translation>
    </message>
    <message id="discardRecording">
        <source>Discard recording?</source>
        <translation>Odbaciti snimak?</translation>
    </message>
    <message id="download">
        <source>Download</source>
        <translation>Preuzmi</translation>
    </message>
    <message id="downloadAudio">
        <source>Download audio</source>
        <translation>Preuzmi audio</translation>
    </message>
    <message id="downloadDocx">
        <source>Download .docx</source>
        <translation>Preuzmi .docx</translation>
    </message>
    <message id="draftEmail">
        <source>Draft Email</source>
        <translation>Nacrt e-pošte</translation>
    </message>
    <message id="dropFilesToUpload">
        <source>Drop audio or video files to upload them</source>
        <translation>Spustite audio ili video datoteke da biste ih otpremili</translation>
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
        <translation>E-pošta sa AI naslovom</translation>
    </message>
    <message id="emailsCommaOrSpaceSeparated">
        <source>emails, comma or space separated</source>
        <translation>adrese e-pošte, razdvojene zarezom ili razmakom</translation>
    </message>
    <message id="enterAWordOrPhrase">
        <source>Enter a word or phrase</source>
        <translation>Unesite reč ili frazu</translation>
    </message>
    <message id="enterFolderName">
        <source>Enter folder name</source>
        <translation>Unesite naziv fascikle</translation>
    </message>
    <message id="enterTagName">
        <source>Enter tag name</source>
        <translation>Unesite naziv oznake</translation>
    </message>
    <message id="error">
        <source>Error.</source>
        <translation>Greška.</translation>
    </message>
    <message id="export">
        <source>Export</source>
        <translation>Izvezi</translation>
    </message>
    <message id="exportFailed">
        <source>Export failed</source>
        <translation>Izvoz nije uspeo</translation>
    </message>
    <message id="exportTranscript">
        <source>Export transcript</source>
        <translation>Izvezi transkript</translation>
    </message>
    <message id="fileMovedSuccessfully">
        <source>File moved successfully</source>
        <translation>Datoteka je uspešno premeštena</translation>
    </message>
    <message id="fileRename">
        <source>File rename</source>
        <translation>Preimenovanje datoteke</translation>
    </message>
    <message id="fileRenameCompleted">
        <source>File rename completed</source>
        <translation>Preimenovanje datoteke je završeno</translation>
    </message>
    <message id="fileRenameCompletedSuccessfully">
        <source>File rename completed successfully</source>
        <translation>Preimenovanje datoteke je uspešno završeno</translation>
    </message>
    <message id="fileTagsUpdated">
        <source>File tags updated</source>
        <translation>Oznake datoteke su ažurirane</translation>
    </message>
    <message id="filesNotUploaded">
        <source>Not uploaded: {files}</source>
        <translation>Nije otpremljeno: {files}</translation>
    </message>
    <message id="find">
        <source>Find</source>
        <translation>Pronađi</translation>
    </message>
    <message id="fixTranscript">
        <source>Fix Transcript</source>
        <translation>Ispravi transkript</translation>
    </message>
    <message id="folderCreatedSuccessfully">
        <source>Folder created successfully</source>
        <translation>Fascikla je uspešno kreirana</translation>
    </message>
    <message id="folderName">
        <source>Folder Name</source>
        <translation>Naziv fascikle</translation>
    </message>
    <message id="freePlan">
        <source>Free plan</source>
        <translation>Besplatni paket</translation>
    </message>
    <message id="generateStructuredMeetingOutputs">
        <source>Generate structured meeting outputs.</source>
        <translation>Generišite strukturirane materijale sa sastanka.</translation>
    </message>
    <message id="generating">
        <source>Generating…</source>
        <translation>Generisanje…</translation>
    </message>
    <message id="hideFillers">
        <source>Hide fillers</source>
        <translation>Sakrij poštapalice</translation>
    </message>
    <message id="hoursMinutes">
        <source>{h}h {m}m</source>
        <translation>{h} č {m} min</translation>
    </message>
    <message id="htmlFile">
        <source>HTML (.html)</source>
        <translation>HTML (.html)</translation>
    </message>
    <message id="inline">
        <source>Inline</source>
        <translation>Uz tekst</translation>
    </message>
    <message id="inviteCancelled">
        <source>Invite cancelled</source>
        <translation>Pozivnica je otkazana</translation>
    </message>
    <message id="inviteMember">
        <source>Invite a member</source>
        <translation>Pozovi člana</translation>
    </message>
    <message id="inviteMembers">
        <source>Invite members</source>
        <translation>Pozovi članove</translation>
    </message>
    <message id="inviteResent">
        <source>Invite resent</source>
        <translation>Pozivnica je ponovo poslata</translation>
    </message>
    <message id="invitesSent">
        <source>Invites sent</source>
        <translation>Pozivnice su poslate</translation>
    </message>
    <message id="jsonFile">
        <source>JSON (.json)</source>
        <translation>JSON (.json)</translation>
    </message>
    <message id="keepAudioCloud">
        <source>Keep audio in the cloud</source>
        <translation>Čuvaj audio u oblaku</translation>
    </message>
    <message id="keepInvitation">
        <source>Keep invitation</source>
        <translation>Zadrži pozivnicu</translation>
    </message>
    <message id="keepTranscriptAudioInTheCloudOr">
        <source>Keep transcript &amp; audio in the cloud, or discard after the session.</source>
        <translation>Čuvajte transkript i audio u oblaku ili ih odbacite nakon sesije.</translation>
    </message>
    <message id="keepTranscriptCloud">
        <source>Keep transcript in the cloud</source>
        <translation>Čuvaj transkript u oblaku</translation>
    </message>
    <message id="keptInTheCloud">
        <source>Kept in the cloud</source>
        <translation>Sačuvano u oblaku</translation>
    </message>
    <message id="keyringFailed">
        <source>Your sign-in could not be kept in the system keyring. Sign in again when you next open Parlonix.</source>
        <translation>Vaša prijava nije mogla da se sačuva u sistemskom privesku za ključeve. Prijavite se ponovo kada sledeći put otvorite Parlonix.</translation>
    </message>
    <message id="keyringRefused">
        <source>The system keyring refused to keep your sign-in; it may be locked. Unlock it, then sign in again.</source>
        <translation>Sistemski privezak za ključeve je odbio da sačuva vašu prijavu; možda je zaključan. Otključajte ga, pa se ponovo prijavite.</translation>
    </message>
    <message id="keyringUnavailable">
        <source>Parlonix keeps your sign-in in the system keyring, and none is running. Install and start GNOME Keyring or KWallet, then sign in again.</source>
        <translation>Parlonix čuva vašu prijavu u sistemskom privesku za ključeve, a nijedan nije pokrenut. Instalirajte i pokrenite GNOME Keyring ili KWallet, pa se ponovo prijavite.</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Jezik</translation>
    </message>
    <message id="languageDetection">
        <source>Language detection</source>
        <translation>Prepoznavanje jezika</translation>
    </message>
    <message id="languageHints">
        <source>Language hints</source>
        <translation>Nagoveštaji jezika</translation>
    </message>
    <message id="languageUpdated">
        <source>Language updated</source>
        <translation>Jezik ažuriran</translation>
    </message>
    <message id="leave">
        <source>Leave</source>
        <translation>Napusti</translation>
    </message>
    <message id="leaveOrganization">
        <source>Leave organization</source>
        <translation>Napusti organizaciju</translation>
    </message>
    <message id="linkCopied">
        <source>Link copied</source>
        <translation>Link je kopiran</translation>
    </message>
    <message id="listeningSpeakIntoYourMicrophone">
        <source>Listening… speak into your microphone.</source>
        <translation>Slušam… govorite u mikrofon.</translation>
    </message>
    <message id="loadMore">
        <source>Load more</source>
        <translation>Učitaj još</translation>
    </message>
    <message id="loadingYourVocabulary">
        <source>Loading your vocabulary…</source>
        <translation>Učitavanje rečnika…</translation>
    </message>
    <message id="loadingAudio">
        <source>Loading audio…</source>
        <translation>Učitavanje zvuka…</translation>
    </message>
    <message id="logOutOfParlonix">
        <source>Log out of Parlonix?</source>
        <translation>Odjaviti se iz aplikacije Parlonix?</translation>
    </message>
    <message id="logout">
        <source>Logout</source>
        <translation>Odjava</translation>
    </message>
    <message id="makeAiTitle">
        <source>Make AI title</source>
        <translation>Napravi AI naslov</translation>
    </message>
    <message id="manageBilling">
        <source>Manage billing</source>
        <translation>Upravljaj naplatom</translation>
    </message>
    <message id="manageBillingOpensTheSecureStripePage">
        <source>Manage billing opens the secure Stripe page in your browser.</source>
        <translation>Dugme „Upravljaj naplatom“ otvara bezbednu Stripe stranicu u pregledaču.</translation>
    </message>
    <message id="manageMembers">
        <source>Manage members</source>
        <translation>Upravljaj članovima</translation>
    </message>
    <message id="manageTags">
        <source>Manage tags</source>
        <translation>Upravljaj oznakama</translation>
    </message>
    <message id="manageYourOrganizationBillingOnTheSecure">
        <source>Manage your organization billing on the secure Stripe page.</source>
        <translation>Upravljajte naplatom organizacije na bezbednoj Stripe stranici.</translation>
    </message>
    <message id="markerLayoutBlock">
        <source>Block</source>
        <translation>U blokovima</translation>
    </message>
    <message id="markerLayoutContinuous">
        <source>Continuous</source>
        <translation>Neprekidno</translation>
    </message>
    <message id="meetingKeypoints">
        <source>Meeting Keypoints</source>
        <translation>Ključne tačke sastanka</translation>
    </message>
    <message id="meetingNotes">
        <source>Meeting Notes</source>
        <translation>Beleške sa sastanka</translation>
    </message>
    <message id="meetingReport">
        <source>Meeting Report</source>
        <translation>Izveštaj sa sastanka</translation>
    </message>
    <message id="meetingToolsTitle">
        <source>Meeting tools</source>
        <translation>Alati za sastanke</translation>
    </message>
    <message id="memberRemoved">
        <source>Member removed</source>
        <translation>Član je uklonjen</translation>
    </message>
    <message id="members">
        <source>Members</source>
        <translation>Članovi</translation>
    </message>
    <message id="micHearingYou">
        <source>Hearing you</source>
        <translation>Čujem vas</translation>
    </message>
    <message id="micNoInput">
        <source>No input</source>
        <translation>Nema signala</translation>
    </message>
    <message id="microphoneAccessIsDeniedEnableItIn">
        <source>Microphone access is denied. Enable it in system settings.</source>
        <translation>Pristup mikrofonu je odbijen. Omogućite ga u sistemskim podešavanjima.</translation>
    </message>
    <message id="microphoneNamesAppearAfterAccessIsGranted">
        <source>Microphone names appear after access is granted once.</source>
        <translation>Nazivi mikrofona se prikazuju kada jednom dozvolite pristup.</translation>
    </message>
    <message id="minutesProcessed">
        <source>Minutes processed</source>
        <translation>Obrađeni minuti</translation>
    </message>
    <message id="mobileApp">
        <source>Mobile App</source>
        <translation>Mobilna aplikacija</translation>
    </message>
    <message id="mode">
        <source>Mode</source>
        <translation>Režim</translation>
    </message>
    <message id="moreActions">
        <source>More actions</source>
        <translation>Još radnji</translation>
    </message>
    <message id="moveToFolder">
        <source>Move to folder</source>
        <translation>Premesti u fasciklu</translation>
    </message>
    <message id="movingFile">
        <source>Moving: {file}</source>
        <translation>Premeštanje: {file}</translation>
    </message>
    <message id="myTranscriptions">
        <source>My Transcriptions</source>
        <translation>Moje transkripcije</translation>
    </message>
    <message id="myVocabularyCard">
        <source>My vocabulary</source>
        <translation>Moj rečnik</translation>
    </message>
    <message id="nameIsRequired">
        <source>Name is required</source>
        <translation>Naziv je obavezan</translation>
    </message>
    <message id="navDashboard">
        <source>Dashboard</source>
        <translation>Kontrolna tabla</translation>
    </message>
    <message id="navLiveTranslation">
        <source>Live Translation</source>
        <translation>Prevod uživo</translation>
    </message>
    <message id="navOrganization">
        <source>Organization</source>
        <translation>Organizacija</translation>
    </message>
    <message id="navUploadFile">
        <source>Upload file</source>
        <translation>Otpremi datoteku</translation>
    </message>
    <message id="newRecording">
        <source>New recording</source>
        <translation>Novi snimak</translation>
    </message>
    <message id="newTag">
        <source>New Tag</source>
        <translation>Nova oznaka</translation>
    </message>
    <message id="nextMeeting">
        <source>Next Meeting</source>
        <translation>Sledeći sastanak</translation>
    </message>
    <message id="noActiveSubscription">
        <source>No active subscription</source>
        <translation>Nema aktivne pretplate</translation>
    </message>
    <message id="noAudio">
        <source>No audio</source>
        <translation>Nema zvuka</translation>
    </message>
    <message id="noAudioFileFound">
        <source>No audio file found</source>
        <translation>Audio datoteka nije pronađena</translation>
    </message>
    <message id="noFilesMatchYourSearch">
        <source>No files match your search.</source>
        <translation>Nijedna datoteka ne odgovara pretrazi.</translation>
    </message>
    <message id="noFilesYet">
        <source>No files yet.</source>
        <translation>Još nema datoteka.</translation>
    </message>
    <message id="noLanguageHint">
        <source>No language hint selected</source>
        <translation>Nije izabran nagoveštaj jezika</translation>
    </message>
    <message id="noMatches">
        <source>No matches</source>
        <translation>Nema rezultata</translation>
    </message>
    <message id="noMicrophonesFound">
        <source>No microphones found</source>
        <translation>Nije pronađen nijedan mikrofon</translation>
    </message>
    <message id="noPublicLinkYet">
        <source>No public link yet. Anyone you share the link with can view and download this transcript.</source>
        <translation>Još nema javnog linka. Svako s kim podelite link može da pregleda i preuzme ovaj transkript.</translation>
    </message>
    <message id="noRecordingsYetOpenRecorder">
        <source>No recordings yet. Open the Recorder to capture your first one.</source>
        <translation>Još nema snimaka. Otvorite Snimač da napravite prvi.</translation>
    </message>
    <message id="noResultReturned">
        <source>No result returned.</source>
        <translation>Nije vraćen nijedan rezultat.</translation>
    </message>
    <message id="noTagsYet">
        <source>No tags yet.</source>
        <translation>Još nema oznaka.</translation>
    </message>
    <message id="notViewedYet">
        <source>Not viewed yet</source>
        <translation>Još nije pregledano</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>Ponovo učitaj</translation>
    </message>
    <message id="restoreUnsavedEditsFrom">
        <source>Restore unsaved edits from {time}</source>
        <translation>Vrati nesačuvane izmene ({time})</translation>
    </message>
    <message id="runOnSavedVersion">
        <source>Run on the saved version</source>
        <translation>Pokreni na sačuvanoj verziji</translation>
    </message>
    <message id="saveAndRun">
        <source>Save and run</source>
        <translation>Sačuvaj i pokreni</translation>
    </message>
    <message id="saveChangesFirst">
        <source>Save your changes first?</source>
        <translation>Prvo sačuvati izmene?</translation>
    </message>
    <message id="saveChangesFirstMessage">
        <source>Meeting tools work on the transcript saved on the service, which does not have your latest corrections yet.</source>
        <translation>Alati za sastanke rade sa transkriptom sačuvanim na servisu, koji još nema vaše poslednje ispravke.</translation>
    </message>
    <message id="stillTranscribing">
        <source>Still transcribing</source>
        <translation>Transkripcija je još u toku</translation>
    </message>
    <message id="stillTranscribingMessage">
        <source>This recording is still being transcribed. The transcript appears here as soon as it is ready.</source>
        <translation>Ovaj snimak se još transkribuje. Transkript će se pojaviti ovde čim bude spreman.</translation>
    </message>
    <message id="unsavedEditsFound">
        <source>Unsaved edits found</source>
        <translation>Pronađene nesačuvane izmene</translation>
    </message>
    <message id="unsavedEditsFoundMessage">
        <source>Parlonix closed before your edits to this transcript were saved. They were kept on this computer.</source>
        <translation>Parlonix se zatvorio pre nego što su izmene ovog transkripta sačuvane. Zadržane su na ovom računaru.</translation>
    </message>
    <message id="noVocabularyTermsYet">
        <source>No vocabulary terms yet.</source>
        <translation>U rečniku još nema pojmova.</translation>
    </message>
    <message id="notSet">
        <source>Not set</source>
        <translation>Nije podešeno</translation>
    </message>
    <message id="notSignedIn">
        <source>Not signed in.</source>
        <translation>Niste prijavljeni.</translation>
    </message>
    <message id="nothingToCopy">
        <source>Nothing to copy</source>
        <translation>Nema ničega za kopiranje</translation>
    </message>
    <message id="nothingToCopyYet">
        <source>Nothing to copy yet</source>
        <translation>Još nema ničega za kopiranje</translation>
    </message>
    <message id="nothingToEmail">
        <source>Nothing to email</source>
        <translation>Nema ničega za slanje e-poštom</translation>
    </message>
    <message id="nothingToEmailYet">
        <source>Nothing to email yet</source>
        <translation>Još nema ničega za slanje e-poštom</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message id="onDevice">
        <source>On device</source>
        <translation>Na uređaju</translation>
    </message>
    <message id="onlyTheOwnerCanEditOrganizationSettings">
        <source>Only the owner can edit organization settings.</source>
        <translation>Samo vlasnik može da menja podešavanja organizacije.</translation>
    </message>
    <message id="open">
        <source>Open</source>
        <translation>Otvori</translation>
    </message>
    <message id="openInLibrary">
        <source>Open in library</source>
        <translation>Otvori u biblioteci</translation>
    </message>
    <message id="openQuestions">
        <source>Open Questions</source>
        <translation>Otvorena pitanja</translation>
    </message>
    <message id="openingYourBrowser">
        <source>Opening your browser…</source>
        <translation>Otvaranje pregledača…</translation>
    </message>
    <message id="organizationCreated">
        <source>Organization created</source>
        <translation>Organizacija je kreirana</translation>
    </message>
    <message id="organizationName">
        <source>Organization name</source>
        <translation>Naziv organizacije</translation>
    </message>
    <message id="organizationNameIsRequired">
        <source>Organization name is required</source>
        <translation>Naziv organizacije je obavezan</translation>
    </message>
    <message id="original">
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message id="outOfMinutes">
        <source>Out of minutes or no active subscription.</source>
        <translation>Nema više minuta ili nema aktivne pretplate.</translation>
    </message>
    <message id="overview">
        <source>Overview</source>
        <translation>Pregled</translation>
    </message>
    <message id="pause">
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message id="pendingInvites">
        <source>Pending invites</source>
        <translation>Pozivnice na čekanju</translation>
    </message>
    <message id="permission">
        <source>Permission</source>
        <translation>Dozvola</translation>
    </message>
    <message id="permissionEditor">
        <source>Editor — can edit</source>
        <translation>Urednik — može da uređuje</translation>
    </message>
    <message id="permissionNeeded">
        <source>Permission needed</source>
        <translation>Potrebna je dozvola</translation>
    </message>
    <message id="permissionViewer">
        <source>Viewer — read &amp; download</source>
        <translation>Čitalac — čitanje i preuzimanje</translation>
    </message>
    <message id="plainTextFile">
        <source>Plain text (.txt)</source>
        <translation>Običan tekst (.txt)</translation>
    </message>
    <message id="plan">
        <source>Plan</source>
        <translation>Paket</translation>
    </message>
    <message id="playback">
        <source>Playback</source>
        <translation>Reprodukcija</translation>
    </message>
    <message id="pleaseEnterAFolderName">
        <source>Please enter a folder name</source>
        <translation>Unesite naziv fascikle</translation>
    </message>
    <message id="poolMinutesAndShareFoldersWithYour">
        <source>Pool minutes and share folders with your team.</source>
        <translation>Objedinite minute i delite fascikle sa svojim timom.</translation>
    </message>
    <message id="postalCode">
        <source>Postal code</source>
        <translation>Poštanski broj</translation>
    </message>
    <message id="pressEnterToAddMultipleInA">
        <source>Press Enter to add multiple in a row.</source>
        <translation>Pritisnite Enter da biste dodali više njih zaredom.</translation>
    </message>
    <message id="processingOnServer">
        <source>Processing on server…</source>
        <translation>Obrada na serveru…</translation>
    </message>
    <message id="profile">
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message id="promoteToAdmin">
        <source>Promote to Admin</source>
        <translation>Unapredi u administratora</translation>
    </message>
    <message id="promotedToAdmin">
        <source>Promoted to Admin</source>
        <translation>Unapređen u administratora</translation>
    </message>
    <message id="publicLink">
        <source>Public link</source>
        <translation>Javni link</translation>
    </message>
    <message id="recordAudioOfflineItStaysOnThis">
        <source>Record audio offline. It stays on this device until you upload it for transcription.</source>
        <translation>Snimajte zvuk van mreže. Ostaje na ovom uređaju dok ga ne otpremite na transkripciju.</translation>
    </message>
    <message id="recordSomethingFirst">
        <source>Record something first</source>
        <translation>Prvo nešto snimite</translation>
    </message>
    <message id="recordSomethingFirstMeetingToolsRunOn">
        <source>Record something first — meeting tools run on the transcript.</source>
        <translation>Prvo nešto snimite — alati za sastanke rade nad transkriptom.</translation>
    </message>
    <message id="recorder">
        <source>Recorder</source>
        <translation>Snimač</translation>
    </message>
    <message id="recording">
        <source>Recording</source>
        <translation>Snimak</translation>
    </message>
    <message id="recordingFolder">
        <source>Recording folder</source>
        <translation>Fascikla za snimke</translation>
    </message>
    <message id="recordingFolderHelp">
        <source>Where WAV files from live transcription and the Recorder are saved.</source>
        <translation>Gde se čuvaju WAV datoteke iz transkripcije uživo i Snimača.</translation>
    </message>
    <message id="recordings">
        <source>Recordings</source>
        <translation>Snimci</translation>
    </message>
    <message id="registrationNumber">
        <source>Registration number</source>
        <translation>Matični broj</translation>
    </message>
    <message id="reloadThisTranscriptFromTheServerAnd">
        <source>Reload this transcript from the server and discard unsaved edits.</source>
        <translation>Ponovo učitajte ovaj transkript sa servera i odbacite nesačuvane izmene.</translation>
    </message>
    <message id="removeFromOrganization">
        <source>Remove from organization</source>
        <translation>Ukloni iz organizacije</translation>
    </message>
    <message id="removeMember">
        <source>Remove member</source>
        <translation>Ukloni člana</translation>
    </message>
    <message id="removeMemberQuestion">
        <source>{name} will lose access to the organization's shared folders and pooled minutes.</source>
        <translation>{name} gubi pristup deljenim fasciklama i zajedničkim minutima organizacije.</translation>
    </message>
    <message id="rename">
        <source>Rename</source>
        <translation>Preimenuj</translation>
    </message>
    <message id="renameRecording">
        <source>Rename recording</source>
        <translation>Preimenuj snimak</translation>
    </message>
    <message id="requestFailed">
        <source>Request failed</source>
        <translation>Zahtev nije uspeo</translation>
    </message>
    <message id="resend">
        <source>Resend</source>
        <translation>Pošalji ponovo</translation>
    </message>
    <message id="reset">
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message id="restoreFailed">
        <source>Your last session could not be restored. Please sign in again.</source>
        <translation>Poslednja sesija nije mogla da se vrati. Prijavite se ponovo.</translation>
    </message>
    <message id="restoreOffline">
        <source>Your last session could not be restored because the sign-in service could not be reached. Check your connection, then sign in again.</source>
        <translation>Poslednja sesija nije mogla da se vrati jer servis za prijavu nije dostupan. Proverite vezu, pa se ponovo prijavite.</translation>
    </message>
    <message id="restoreRefused">
        <source>Your last session has ended (it may have expired or been signed out elsewhere). Please sign in again.</source>
        <translation>Vaša poslednja sesija je završena (možda je istekla ili je odjavljena negde drugde). Prijavite se ponovo.</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Nastavi</translation>
    </message>
    <message id="retry">
        <source>Retry</source>
        <translation>Pokušaj ponovo</translation>
    </message>
    <message id="revoke">
        <source>Revoke</source>
        <translation>Opozovi</translation>
    </message>
    <message id="revokeThisShareLinkConfirm">
        <source>Revoke this share link? Anyone who has it will lose access.</source>
        <translation>Opozvati ovaj link za deljenje? Svako ko ga ima izgubiće pristup.</translation>
    </message>
    <message id="risks">
        <source>Risks</source>
        <translation>Rizici</translation>
    </message>
    <message id="roleAdmin">
        <source>Admin</source>
        <translation>Administrator</translation>
    </message>
    <message id="roleMember">
        <source>Member</source>
        <translation>Član</translation>
    </message>
    <message id="roleOwner">
        <source>Owner</source>
        <translation>Vlasnik</translation>
    </message>
    <message id="rootNoFolder">
        <source>Root (No folder)</source>
        <translation>Koren (bez fascikle)</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Sačuvaj</translation>
    </message>
    <message id="saveFailed">
        <source>Save failed</source>
        <translation>Čuvanje nije uspelo</translation>
    </message>
    <message id="saveSettings">
        <source>Save settings</source>
        <translation>Sačuvaj podešavanja</translation>
    </message>
    <message id="saved">
        <source>Saved</source>
        <translation>Sačuvano</translation>
    </message>
    <message id="savedFile">
        <source>Saved {file}</source>
        <translation>Sačuvano {file}</translation>
    </message>
    <message id="savedRecordingsAppearUnder">
        <source>Saved recordings appear under Recordings</source>
        <translation>Sačuvani snimci se prikazuju u odeljku Snimci</translation>
    </message>
    <message id="savedToThisDevice">
        <source>Saved to this device</source>
        <translation>Sačuvano na ovom uređaju</translation>
    </message>
    <message id="search">
        <source>Search…</source>
        <translation>Pretraga…</translation>
    </message>
    <message id="searchFiles">
        <source>Search files…</source>
        <translation>Pretraži datoteke…</translation>
    </message>
    <message id="selectAtLeast2FilesToCombine">
        <source>Select at least 2 files to combine</source>
        <translation>Izaberite najmanje 2 datoteke za spajanje</translation>
    </message>
    <message id="selectPlaceholder">
        <source>Select…</source>
        <translation>Izaberite…</translation>
    </message>
    <message id="sendInvites">
        <source>Send invites</source>
        <translation>Pošalji pozivnice</translation>
    </message>
    <message id="serviceAnswerUnreadable">
        <source>The service sent an answer that could not be read.</source>
        <translation>Servis je poslao odgovor koji nije moguće pročitati.</translation>
    </message>
    <message id="sessionEndedSignInAgain">
        <source>Your session has ended. Please sign in again.</source>
        <translation>Vaša sesija je završena. Prijavite se ponovo.</translation>
    </message>
    <message id="setTagsForFile">
        <source>Set tags for this file: {tags}</source>
        <translation>Postavi oznake za ovu datoteku: {tags}</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Podešavanja</translation>
    </message>
    <message id="settingsSaved">
        <source>Settings saved</source>
        <translation>Podešavanja su sačuvana</translation>
    </message>
    <message id="share">
        <source>Share</source>
        <translation>Podeli</translation>
    </message>
    <message id="showFillers">
        <source>Show fillers</source>
        <translation>Prikaži poštapalice</translation>
    </message>
    <message id="signedInThisSessionOnly">
        <source>Signed in until Parlonix closes</source>
        <translation>Prijavljeni ste dok se Parlonix ne zatvori</translation>
    </message>
    <message id="signIn">
        <source>Sign in</source>
        <translation>Prijavi se</translation>
    </message>
    <message id="signInCancelled">
        <source>Sign-in was cancelled.</source>
        <translation>Prijava je otkazana.</translation>
    </message>
    <message id="signInPortInUse">
        <source>Another program is using port %1, which Parlonix needs to sign you in. Close it and try again.</source>
        <translation>Drugi program koristi port %1, koji je potreban aplikaciji Parlonix za prijavu. Zatvorite ga i pokušajte ponovo.</translation>
    </message>
    <message id="signInSecurely">
        <source>Opens your browser to sign in securely.</source>
        <translation>Otvara se pregledač za bezbednu prijavu.</translation>
    </message>
    <message id="signInTimedOut">
        <source>Sign-in timed out. Please try again.</source>
        <translation>Isteklo je vreme za prijavu. Pokušajte ponovo.</translation>
    </message>
    <message id="signInToContinue">
        <source>Sign in to continue</source>
        <translation>Prijavite se da nastavite</translation>
    </message>
    <message id="signedIn">
        <source>Signed in</source>
        <translation>Prijavljeni korisnik</translation>
    </message>
    <message id="signedOut">
        <source>Signed out</source>
        <translation>Odjavljeni ste</translation>
    </message>
    <message id="speakerDetection">
        <source>Speaker detection</source>
        <translation>Prepoznavanje govornika</translation>
    </message>
    <message id="speakerDiarization">
        <source>Speaker diarization</source>
        <translation>Razdvajanje govornika</translation>
    </message>
    <message id="stop">
        <source>STOP</source>
        <translation>STOP</translation>
    </message>
    <message id="storage">
        <source>Storage</source>
        <translation>Skladište</translation>
    </message>
    <message id="storageSettingsIntro">
        <source>Every recording is saved on this computer under Documents/Parlonix/Recordings, unless you pick another folder. You can also set an optional backup folder.</source>
        <translation>Svaki snimak se čuva na ovom računaru u fascikli Dokumenti/Parlonix/Recordings, osim ako izaberete drugu fasciklu. Možete podesiti i opcionu fasciklu za rezervne kopije.</translation>
    </message>
    <message id="subtitlesSrt">
        <source>Subtitles (.srt)</source>
        <translation>Titlovi (.srt)</translation>
    </message>
    <message id="success">
        <source>Success</source>
        <translation>Uspešno</translation>
    </message>
    <message id="tagCreatedSuccessfully">
        <source>Tag created successfully</source>
        <translation>Oznaka je uspešno kreirana</translation>
    </message>
    <message id="tags">
        <source>Tags</source>
        <translation>Oznake</translation>
    </message>
    <message id="tapToStartRecording">
        <source>Tap to start recording from your microphone</source>
        <translation>Kliknite da biste započeli snimanje sa mikrofona</translation>
    </message>
    <message id="theAudioFileIsMissing">
        <source>The audio file is missing.</source>
        <translation>Audio datoteka nedostaje.</translation>
    </message>
    <message id="thinking">
        <source>Thinking…</source>
        <translation>Razmišljam…</translation>
    </message>
    <message id="thisActionIsPermanentAreYouSure">
        <source>This action is permanent. Are you sure?</source>
        <translation>Ova radnja je trajna. Da li ste sigurni?</translation>
    </message>
    <message id="thisPermanentlyDeletesTheAudioFromThis">
        <source>This permanently deletes the audio from this device.</source>
        <translation>Zvuk će biti trajno obrisan sa ovog uređaja.</translation>
    </message>
    <message id="thisRecordingWillNotBeSaved">
        <source>This recording will not be saved.</source>
        <translation>Ovaj snimak neće biti sačuvan.</translation>
    </message>
    <message id="timeLeft">
        <source>{time} left</source>
        <translation>još {time}</translation>
    </message>
    <message id="transcribe">
        <source>Transcribe</source>
        <translation>Transkribuj</translation>
    </message>
    <message id="transcribing">
        <source>Transcribing</source>
        <translation>Transkripcija u toku</translation>
    </message>
    <message id="transcript">
        <source>Transcript</source>
        <translation>Transkript</translation>
    </message>
    <message id="transcriptCleared">
        <source>Transcript cleared</source>
        <translation>Transkript je obrisan</translation>
    </message>
    <message id="transcriptionInProgressOrNotAvailableYet">
        <source>Transcription in progress or not available yet.</source>
        <translation>Transkripcija je u toku ili još nije dostupna.</translation>
    </message>
    <message id="transcriptionStarted">
        <source>Transcription started</source>
        <translation>Transkripcija je započeta</translation>
    </message>
    <message id="translate">
        <source>Translate</source>
        <translation>Prevedi</translation>
    </message>
    <message id="translateTo">
        <source>Translate to</source>
        <translation>Prevedi na</translation>
    </message>
    <message id="translation">
        <source>Translation</source>
        <translation>Prevod</translation>
    </message>
    <message id="translationAppearsHere">
        <source>Translation appears here</source>
        <translation>Prevod će se pojaviti ovde</translation>
    </message>
    <message id="unsupportedMediaFiles">
        <source>Only audio and video files can be transcribed: {files}</source>
        <translation>Mogu se transkribovati samo audio i video datoteke: {files}</translation>
    </message>
    <message id="upload">
        <source>Upload</source>
        <translation>Otpremi</translation>
    </message>
    <message id="uploadAudioOrVideoFile">
        <source>Upload audio or video file</source>
        <translation>Otpremi audio ili video datoteku</translation>
    </message>
    <message id="uploadFailed">
        <source>Upload failed</source>
        <translation>Otpremanje nije uspelo</translation>
    </message>
    <message id="uploadFileForTranscription">
        <source>Upload file for transcription</source>
        <translation>Otpremi datoteku na transkripciju</translation>
    </message>
    <message id="uploadQueuePosition">
        <source>{current} of {total}</source>
        <translation>{current} od {total}</translation>
    </message>
    <message id="uploaded">
        <source>Uploaded</source>
        <translation>Otpremljeno</translation>
    </message>
    <message id="uploading">
        <source>Uploading…</source>
        <translation>Otpremanje…</translation>
    </message>
    <message id="usage">
        <source>Usage</source>
        <translation>Potrošnja</translation>
    </message>
    <message id="usageThisMonth">
        <source>Usage this month (shared pool)</source>
        <translation>Potrošnja ovog meseca (zajednički fond)</translation>
    </message>
    <message id="usageUnavailable">
        <source>Usage unavailable</source>
        <translation>Potrošnja nije dostupna</translation>
    </message>
    <message id="validationError">
        <source>Validation Error</source>
        <translation>Greška pri validaciji</translation>
    </message>
    <message id="vatTaxId">
        <source>VAT / Tax ID</source>
        <translation>PIB / PDV broj</translation>
    </message>
    <message id="viewDetails">
        <source>View details</source>
        <translation>Prikaži detalje</translation>
    </message>
    <message id="viewedTimes" numerus="yes">
        <source>Viewed %n time(s)</source>
        <translation>
            <numerusform>Pregledano %n put</numerusform>
            <numerusform>Pregledano %n puta</numerusform>
            <numerusform>Pregledano %n puta</numerusform>
        </translation>
    </message>
    <message id="waitingToStart">
        <source>Waiting to start…</source>
        <translation>Čeka se početak…</translation>
    </message>
    <message id="webVtt">
        <source>WebVTT (.vtt)</source>
        <translation>WebVTT (.vtt)</translation>
    </message>
    <message id="whatWouldYouLikeToKnow">
        <source>What would you like to know about this transcript?</source>
        <translation>Šta biste želeli da saznate o ovom transkriptu?</translation>
    </message>
    <message id="wordAddedToVocabulary">
        <source>Word added to vocabulary</source>
        <translation>Reč je dodata u rečnik</translation>
    </message>
    <message id="wordDocument">
        <source>Word document (.docx)</source>
        <translation>Word dokument (.docx)</translation>
    </message>
    <message id="wordOrPhrase">
        <source>Word or phrase</source>
        <translation>Reč ili fraza</translation>
    </message>
    <message id="words" numerus="yes">
        <source>%n words</source>
        <translation>
            <numerusform>%n reč</numerusform>
            <numerusform>%n reči</numerusform>
            <numerusform>%n reči</numerusform>
        </translation>
    </message>
    <message id="youLeftTheOrganization">
        <source>You left the organization</source>
        <translation>Napustili ste organizaciju</translation>
    </message>
    <message id="youManageBillingAndMembers">
        <source>You manage billing and members.</source>
        <translation>Vi upravljate naplatom i članovima.</translation>
    </message>
    <message id="youWillLoseAccessToSharedFolders">
        <source>You will lose access to shared folders and files.</source>
        <translation>Izgubićete pristup deljenim fasciklama i datotekama.</translation>
    </message>
    <message id="filesSelected" numerus="yes">
        <source>%n file(s) selected</source>
        <translation>
            <numerusform>%n izabrana datoteka</numerusform>
            <numerusform>%n izabrane datoteke</numerusform>
            <numerusform>%n izabranih datoteka</numerusform>
        </translation>
    </message>
    <message id="deleteFiles" numerus="yes">
        <source>Delete %n file(s)?</source>
        <translation>
            <numerusform>Obrisati %n datoteku?</numerusform>
            <numerusform>Obrisati %n datoteke?</numerusform>
            <numerusform>Obrisati %n datoteka?</numerusform>
        </translation>
    </message>
    <message id="deleteFilesPermanently" numerus="yes">
        <source>This will permanently delete %n audio file(s) and their transcriptions. This cannot be undone.</source>
        <translation>
            <numerusform>Trajno će biti obrisana %n audio datoteka sa svojom transkripcijom. Ovo se ne može poništiti.</numerusform>
            <numerusform>Trajno će biti obrisane %n audio datoteke i njihove transkripcije. Ovo se ne može poništiti.</numerusform>
            <numerusform>Trajno će biti obrisano %n audio datoteka i njihove transkripcije. Ovo se ne može poništiti.</numerusform>
        </translation>
    </message>
    <message id="filesDeleted" numerus="yes">
        <source>%n file(s) deleted</source>
        <translation>
            <numerusform>Obrisana %n datoteka</numerusform>
            <numerusform>Obrisane %n datoteke</numerusform>
            <numerusform>Obrisano %n datoteka</numerusform>
        </translation>
    </message>
    <message id="filesNotDeleted" numerus="yes">
        <source>%n file(s) could not be deleted</source>
        <translation>
            <numerusform>%n datoteka nije mogla biti obrisana</numerusform>
            <numerusform>%n datoteke nisu mogle biti obrisane</numerusform>
            <numerusform>%n datoteka nije moglo biti obrisano</numerusform>
        </translation>
    </message>
    <message id="viewSavedRecordings" numerus="yes">
        <source>View %n saved recording(s)</source>
        <translation>
            <numerusform>Prikaži %n sačuvan snimak</numerusform>
            <numerusform>Prikaži %n sačuvana snimka</numerusform>
            <numerusform>Prikaži %n sačuvanih snimaka</numerusform>
        </translation>
    </message>
    <message id="transcriptsCombined">
        <source>Transcripts combined successfully</source>
        <translation>Transkripti su uspešno spojeni</translation>
    </message>
    <message id="exportedFile">
        <source>Exported {file}</source>
        <translation>Izvezeno {file}</translation>
    </message>
    <message id="couldNotWriteFile">
        <source>Could not write {file}: {error}</source>
        <translation>Nije moguće upisati {file}: {error}</translation>
    </message>
    <message id="itIsAFolder">
        <source>It is a folder</source>
        <translation>To je fascikla</translation>
    </message>
    <message id="unknownError">
        <source>Unknown error</source>
        <translation>Nepoznata greška</translation>
    </message>
    <message id="transcriptHasNoText">
        <source>Transcript has no text to export.</source>
        <translation>Transkript nema tekst za izvoz.</translation>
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
        <translation>Izdvajanje i priprema audio zapisa</translation>
    </message>
    <message id="recBadge">
        <source>REC</source>
        <translation>REC</translation>
    </message>
    <message id="paused">
        <source>Paused</source>
        <translation>Pauzirano</translation>
    </message>
    <message id="ready">
        <source>Ready</source>
        <translation>Spremno</translation>
    </message>
    <message id="recordingTapStopToSave">
        <source>Recording… tap stop to save</source>
        <translation>Snimanje… kliknite stop da sačuvate</translation>
    </message>
    <message id="pausedResumeOrStopToSave">
        <source>Paused — resume or stop to save</source>
        <translation>Pauzirano — nastavite ili kliknite stop da sačuvate</translation>
    </message>
    <message id="uploadedStatus">
        <source>Uploaded</source>
        <translation>Otpremljeno</translation>
    </message>
    <message id="pageNotFound">
        <source>Page Not Found</source>
        <translation>Stranica nije pronađena</translation>
    </message>
    <message id="noRouteFor">
        <source>No route for {route}</source>
        <translation>Nema stranice za {route}</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Početna</translation>
    </message>
    <message id="speakerNumber">
        <source>Speaker {n}</source>
        <translation>Govornik {n}</translation>
    </message>
    <message id="sharedTranscriptMailSubject">
        <source>Parlonix - shared transcript</source>
        <translation>Parlonix - podeljeni transkript</translation>
    </message>
    <message id="microphoneInputLevel">
        <source>Microphone input level</source>
        <translation>Nivo ulaza mikrofona</translation>
    </message>
    <message id="percentLevel" numerus="yes">
        <source>%n percent</source>
        <translation>
            <numerusform>%n procenat</numerusform>
            <numerusform>%n procenta</numerusform>
            <numerusform>%n procenata</numerusform>
        </translation>
    </message>
    <message id="folderFileCount" numerus="yes">
        <source>(%n files)</source>
        <translation>
            <numerusform>(%n datoteka)</numerusform>
            <numerusform>(%n datoteke)</numerusform>
            <numerusform>(%n datoteka)</numerusform>
        </translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>Gotovo</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Opozovi</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>Ponovi</translation>
    </message>
    <message id="followPlayback">
        <source>Follow playback</source>
        <translation>Prati reprodukciju</translation>
    </message>
    <message id="unsavedChangesTitle">
        <source>Unsaved changes</source>
        <translation>Nesačuvane izmene</translation>
    </message>
    <message id="unsavedChangesMessage">
        <source>This transcript has edits that are not saved. Save them before leaving?</source>
        <translation>Ovaj transkript ima nesačuvane izmene. Sačuvati ih pre izlaska?</translation>
    </message>
    <message id="translationTab">
        <source>Translation ({language})</source>
        <translation>Prevod ({language})</translation>
    </message>
    <message id="couldNotOpenBrowser">
        <source>Could not open the browser to sign in.</source>
        <translation>Nije moguće otvoriti pregledač za prijavu.</translation>
    </message>
    <message id="noAuthorizationCode">
        <source>No authorization code returned.</source>
        <translation>Autorizacioni kod nije primljen.</translation>
    </message>
    <message id="tokenExchangeFailed">
        <source>Token exchange failed ({status}).</source>
        <translation>Razmena tokena nije uspela ({status}).</translation>
    </message>
    <message id="profileFailed">
        <source>Could not load your profile.</source>
        <translation>Nije moguće učitati vaš profil.</translation>
    </message>
    <message id="sessionRefreshFailed">
        <source>Session refresh failed.</source>
        <translation>Obnavljanje sesije nije uspelo.</translation>
    </message>
    <message id="signInAlreadyWaiting">
        <source>A sign-in is already waiting for the browser.</source>
        <translation>Prijava već čeka na pregledač.</translation>
    </message>
    <message id="signInPageCloseTab">
        <source>You can close this tab and return to Parlonix.</source>
        <translation>Možete da zatvorite ovu karticu i vratite se u Parlonix.</translation>
    </message>
    <message id="signInPageFailed">
        <source>Sign-in failed</source>
        <translation>Prijava nije uspela</translation>
    </message>
    <message id="signInPageSucceeded">
        <source>Signed in</source>
        <translation>Prijava je uspela</translation>
    </message>
    <message id="signInPageTryAgain">
        <source>Please return to Parlonix and try again.</source>
        <translation>Vratite se u Parlonix i pokušajte ponovo.</translation>
    </message>
    <message id="signInFailedWith">
        <source>Sign-in failed: {error}</source>
        <translation>Prijava nije uspela: {error}</translation>
    </message>
    <message id="signInListenFailed">
        <source>Could not wait for the browser's answer on port {port} ({error}).</source>
        <translation>Nije moguće čekati odgovor pregledača na portu {port} ({error}).</translation>
    </message>
    <message id="signInNoAccessToken">
        <source>The sign-in service did not send an access token.</source>
        <translation>Servis za prijavu nije poslao pristupni token.</translation>
    </message>
    <message id="profileWithoutSubject">
        <source>The sign-in service sent a profile without a user ID.</source>
        <translation>Servis za prijavu je poslao profil bez ID-ja korisnika.</translation>
    </message>
    <message id="cannotReadFile">
        <source>Cannot read {file}: {error}</source>
        <translation>Nije moguće pročitati {file}: {error}</translation>
    </message>
    <message id="uploadCancelled">
        <source>Upload cancelled.</source>
        <translation>Otpremanje je otkazano.</translation>
    </message>
    <message id="transcriptNotFound">
        <source>Transcript not found.</source>
        <translation>Transkript nije pronađen.</translation>
    </message>
    <message id="noNameReturned">
        <source>No name returned.</source>
        <translation>Naziv nije primljen.</translation>
    </message>
    <message id="micPermissionDenied">
        <source>Microphone permission denied</source>
        <translation>Pristup mikrofonu je odbijen</translation>
    </message>
    <message id="microphoneNotOpened">
        <source>The microphone could not be opened.</source>
        <translation>Nije moguće otvoriti mikrofon.</translation>
    </message>
    <message id="recordingKeptListUnreadable">
        <source>The recording {file} was kept on the disk, but the list of recordings cannot be loaded: {error}</source>
        <translation>Snimak {file} je sačuvan na disku, ali spisak snimaka ne može da se učita: {error}</translation>
    </message>
    <message id="recordingsIndexNotKeptAside">
        <source>The recordings index {file} cannot be read, and it cannot be kept aside as {aside}; it was left as it is.</source>
        <translation>Indeks snimaka {file} ne može da se pročita, a ne može ni da se skloni kao {aside}; ostavljen je kakav jeste.</translation>
    </message>
    <message id="cannotCreateFolder">
        <source>Cannot create the folder {folder}.</source>
        <translation>Nije moguće napraviti fasciklu {folder}.</translation>
    </message>
    <message id="cannotWriteRecordingsIndex">
        <source>Cannot write the recordings index {file}: {error}</source>
        <translation>Nije moguće upisati indeks snimaka {file}: {error}</translation>
    </message>
    <message id="cannotReadAudioFile">
        <source>Cannot read the audio file {file}: {error}</source>
        <translation>Nije moguće pročitati audio datoteku {file}: {error}</translation>
    </message>
    <message id="audioFileTooLargeForWav">
        <source>The audio file {file} is too large for a WAV file ({size} bytes; a WAV file holds less than 4 GiB of audio).</source>
        <translation>Audio datoteka {file} je prevelika za WAV datoteku ({size} B; WAV datoteka može da sadrži manje od 4 GiB zvuka).</translation>
    </message>
    <message id="cannotWriteWavFile">
        <source>Cannot write the WAV file {file}: {error}</source>
        <translation>Nije moguće upisati WAV datoteku {file}: {error}</translation>
    </message>
    <message id="audioFileEndedEarly">
        <source>it ended early</source>
        <translation>prerano se završila</translation>
    </message>
    <message id="cannotWriteRecording">
        <source>Cannot write the recording {file}: {error}</source>
        <translation>Nije moguće upisati snimak {file}: {error}</translation>
    </message>
    <message id="recordingReachedWavLimit">
        <source>The recording reached the largest size a WAV file can hold.</source>
        <translation>Snimak je dostigao najveću veličinu koju WAV datoteka može da sadrži.</translation>
    </message>
    <message id="backupSourceMissing">
        <source>The file to back up does not exist: {file}</source>
        <translation>Datoteka za rezervnu kopiju ne postoji: {file}</translation>
    </message>
    <message id="backupFolderIsFile">
        <source>The backup folder is a file, not a folder: {folder}</source>
        <translation>Fascikla za rezervne kopije je datoteka, a ne fascikla: {folder}</translation>
    </message>
    <message id="backupFolderNotCreated">
        <source>The backup folder could not be created: {folder}</source>
        <translation>Nije moguće napraviti fasciklu za rezervne kopije: {folder}</translation>
    </message>
    <message id="backupTargetIsFolder">
        <source>A folder is in the way of the backup copy: {file}</source>
        <translation>Rezervna kopija ne može da se napravi jer je na njenom mestu fascikla: {file}</translation>
    </message>
    <message id="backupSourceUnreadable">
        <source>The file to back up cannot be read: {file} ({error})</source>
        <translation>Datoteka za rezervnu kopiju ne može da se pročita: {file} ({error})</translation>
    </message>
    <message id="backupFolderNotWritable">
        <source>The backup folder is not writable: {folder} ({error})</source>
        <translation>U fasciklu za rezervne kopije ne može da se upisuje: {folder} ({error})</translation>
    </message>
    <message id="backupReadFailed">
        <source>Reading {file} failed: {error}</source>
        <translation>Čitanje datoteke {file} nije uspelo: {error}</translation>
    </message>
    <message id="backupWriteFailed">
        <source>Writing the backup copy {file} failed: {error}</source>
        <translation>Upisivanje rezervne kopije {file} nije uspelo: {error}</translation>
    </message>
    <message id="exportTooLargeForZip">
        <source>The export is too large for a ZIP package.</source>
        <translation>Izvoz je prevelik za ZIP paket.</translation>
    </message>
    <message id="unknownExportFormat">
        <source>Unknown format: {format}</source>
        <translation>Nepoznat format: {format}</translation>
    </message>
    <message id="untitled">
        <source>Untitled</source>
        <translation>Bez naslova</translation>
    </message>
    <message id="folderDefaultName">
        <source>Folder</source>
        <translation>Fascikla</translation>
    </message>
    <message id="tagDefaultName">
        <source>Tag</source>
        <translation>Oznaka</translation>
    </message>
    <message id="recordingFallbackName">
        <source>Recording</source>
        <translation>Snimak</translation>
    </message>
    <message id="recordingDefaultName">
        <source>Recording {date}</source>
        <translation>Snimak {date}</translation>
    </message>
    <message id="aiButton">
        <source>AI</source>
        <translation>AI</translation>
    </message>
    <message id="liveSession">
        <source>Live session</source>
        <translation>Sesija uživo</translation>
    </message>
    <message id="transcriptMailSubject">
        <source>Transcript from Parlonix</source>
        <translation>Transkript iz aplikacije Parlonix</translation>
    </message>
    <message id="replaceWith">
        <source>Replace with</source>
        <translation>Zameni sa</translation>
    </message>
    <message id="matchCase">
        <source>Case</source>
        <translation>Velika slova</translation>
    </message>
    <message id="previousMatch">
        <source>Previous</source>
        <translation>Prethodni</translation>
    </message>
    <message id="nextMatch">
        <source>Next</source>
        <translation>Sledeći</translation>
    </message>
    <message id="replace">
        <source>Replace</source>
        <translation>Zameni</translation>
    </message>
    <message id="replaceAll">
        <source>Replace all</source>
        <translation>Zameni sve</translation>
    </message>
    <message id="gptTokens">
        <source>GPT tokens</source>
        <translation>GPT tokeni</translation>
    </message>
    <message id="manageMembersLink">
        <source>Manage members →</source>
        <translation>Upravljaj članovima →</translation>
    </message>
    <message id="ownerYou">
        <source>You</source>
        <translation>Vi</translation>
    </message>
    <message id="percentUsed">
        <source>{percent}% used</source>
        <translation>Iskorišćeno: {percent}%</translation>
    </message>
    <message id="orgMemberCount" numerus="yes">
        <source>%n member(s)</source>
        <translation>
            <numerusform>%n član</numerusform>
            <numerusform>%n člana</numerusform>
            <numerusform>%n članova</numerusform>
        </translation>
    </message>
    <message id="checkingForUpdates">
        <source>Checking for updates…</source>
        <translation>Traže se ažuriranja…</translation>
    </message>
    <message id="youAreUpToDate">
        <source>You're up to date!</source>
        <translation>Imate najnoviju verziju!</translation>
    </message>
    <message id="upToDateDetail">
        <source>Parlonix %1 is the newest version available.</source>
        <translation>Parlonix %1 je najnovija dostupna verzija.</translation>
    </message>
    <message id="newVersionAvailable">
        <source>A new version of Parlonix is available!</source>
        <translation>Dostupna je nova verzija programa Parlonix!</translation>
    </message>
    <message id="newVersionAvailableDetail">
        <source>Parlonix %1 is now available — you have %2.</source>
        <translation>Parlonix %1 je sada dostupan – vi imate %2.</translation>
    </message>
    <message id="updateCheckFailed">
        <source>Update check failed</source>
        <translation>Provera ažuriranja nije uspela</translation>
    </message>
    <message id="updateFeedNotSet">
        <source>This build names no valid update address.</source>
        <translation>Ova verzija nema ispravnu adresu za ažuriranja.</translation>
    </message>
    <message id="updateFeedUnreachable">
        <source>The update server could not be reached (%1).</source>
        <translation>Server za ažuriranja nije dostupan (%1).</translation>
    </message>
    <message id="updateFeedMalformed">
        <source>The update information could not be read (%1).</source>
        <translation>Podaci o ažuriranjima ne mogu da se pročitaju (%1).</translation>
    </message>
    <message id="releasedOn">
        <source>Released %1</source>
        <translation>Objavljeno: %1</translation>
    </message>
    <message id="releaseNotes">
        <source>Release notes</source>
        <translation>Beleške o izdanju</translation>
    </message>
    <message id="downloadUpdate">
        <source>Download update</source>
        <translation>Preuzmi ažuriranje</translation>
    </message>
    <message id="softwareUpdate">
        <source>Software Update</source>
        <translation>Ažuriranje programa</translation>
    </message>
    <message id="usedOfMaxMinutes">
        <source>%1 / %2 min</source>
        <translation>%1 / %2 min</translation>
    </message>
    <message id="minutesUsedThisMonth">
        <source>%1 of %2 minutes used this month</source>
        <translation>Iskorišćeno minuta ovog meseca: %1 od %2</translation>
    </message>
    <message id="loadingEllipsis">
        <source>Loading…</source>
        <translation>Učitavanje…</translation>
    </message>
    <message id="removeWord">
        <source>Remove</source>
        <translation>Ukloni</translation>
    </message>
    <message id="liveAudioCantBeSaved">
        <source>Live audio can't be saved: {error}</source>
        <translation>Zvuk uživo ne može da se sačuva: {error}</translation>
    </message>
    <message id="liveAudioKeptAt">
        <source>The live recording could not be saved. Its audio is kept in {file} and becomes a recording at the next start.</source>
        <translation>Snimak uživo nije mogao da se sačuva. Njegov zvuk je sačuvan u {file} i postaće snimak pri sledećem pokretanju.</translation>
    </message>
    <message id="liveAudioRecovered">
        <source>The audio of an unfinished live session was saved as the recording {name}.</source>
        <translation>Zvuk nezavršene sesije uživo sačuvan je kao snimak {name}.</translation>
    </message>
    <message id="liveTranscriptionFailed">
        <source>Live transcription failed.</source>
        <translation>Transkripcija uživo nije uspela.</translation>
    </message>
    <message id="microphoneStreamFailed">
        <source>Microphone stream failed.</source>
        <translation>Tok mikrofona je prekinut.</translation>
    </message>
    <message id="liveConnectionLost">
        <source>Live transcription connection lost.</source>
        <translation>Veza sa transkripcijom uživo je izgubljena.</translation>
    </message>
    <message id="liveConnectionLostBecause">
        <source>Live transcription connection lost. {error}</source>
        <translation>Veza sa transkripcijom uživo je izgubljena. {error}</translation>
    </message>
    <message id="liveDisconnected">
        <source>Live transcription disconnected.</source>
        <translation>Transkripcija uživo je prekinuta.</translation>
    </message>
    <message id="translationWindows" numerus="yes">
        <source>%n window(s)</source>
        <translation>
            <numerusform>%n prozor</numerusform>
            <numerusform>%n prozora</numerusform>
            <numerusform>%n prozora</numerusform>
        </translation>
    </message>
    <message id="translationUsage" numerus="yes">
        <source>≈%n× usage</source>
        <translation>
            <numerusform>≈%n× potrošnje</numerusform>
            <numerusform>≈%n× potrošnje</numerusform>
            <numerusform>≈%n× potrošnje</numerusform>
        </translation>
    </message>
    <message id="micBusyRecordingForLive">
        <source>Recording is in progress. Stop it before starting live transcription.</source>
        <translation>Snimanje je u toku. Zaustavite ga pre nego što pokrenete transkripciju uživo.</translation>
    </message>
    <message id="micBusyLiveForRecording">
        <source>Live transcription is running. Stop it before starting a recording.</source>
        <translation>Transkripcija uživo je u toku. Zaustavite je pre nego što pokrenete snimanje.</translation>
    </message>
    <message id="recordingStoppedDiskFull">
        <source>The disk is full: the recording was stopped and saved up to {time}.</source>
        <translation>Disk je pun: snimanje je zaustavljeno i sačuvano do {time}.</translation>
    </message>
    <message id="recordingStoppedWriteFailed">
        <source>The recording could not be written ({error}): it was stopped and saved up to {time}.</source>
        <translation>Snimak nije mogao da se upiše ({error}): snimanje je zaustavljeno i sačuvano do {time}.</translation>
    </message>
    <message id="liveConnectTimedOut">
        <source>Could not connect to live transcription: the service did not answer within {seconds} seconds.</source>
        <translation>Povezivanje sa transkripcijom uživo nije uspelo: servis nije odgovorio u roku od {seconds} sekundi.</translation>
    </message>
    <message id="liveAudioStoppedDiskFull">
        <source>The disk is full: the audio of this live session is no longer saved (it is saved up to {time}). The transcription goes on.</source>
        <translation>Disk je pun: zvuk ove sesije uživo se više ne čuva (sačuvan je do {time}). Transkripcija se nastavlja.</translation>
    </message>
    <message id="liveAudioStoppedWriteFailed">
        <source>The audio of this live session can no longer be saved ({error}); it is saved up to {time}. The transcription goes on.</source>
        <translation>Zvuk ove sesije uživo više ne može da se čuva ({error}); sačuvan je do {time}. Transkripcija se nastavlja.</translation>
    </message>
    <message id="microphoneCouldNotBeOpenedBecause">
        <source>The microphone could not be opened: {error}</source>
        <translation>Mikrofon nije mogao da se otvori: {error}</translation>
    </message>
    <message id="noMicrophoneAvailable">
        <source>no microphone is available</source>
        <translation>nijedan mikrofon nije dostupan</translation>
    </message>
    <message id="microphoneRefusedByAudioSystem">
        <source>the audio system could not open it (error {code})</source>
        <translation>audio sistem nije uspeo da ga otvori (greška {code})</translation>
    </message>
    <message id="replaceUnkeptTranscript">
        <source>The previous transcript is kept nowhere else and was not copied. Start a new one and lose it?</source>
        <translation>Prethodni transkript nije sačuvan nigde drugde i nije kopiran. Pokrenuti novi i izgubiti ga?</translation>
    </message>
    <message id="startNewTranscript">
        <source>Start new</source>
        <translation>Pokreni novi</translation>
    </message>
    <message id="activityRecording">
        <source>A recording is in progress.</source>
        <translation>Snimanje je u toku.</translation>
    </message>
    <message id="activityLive">
        <source>Live transcription is running.</source>
        <translation>Transkripcija uživo je u toku.</translation>
    </message>
    <message id="quitWhileActiveTitle">
        <source>Quit Parlonix?</source>
        <translation>Zatvoriti Parlonix?</translation>
    </message>
    <message id="stopAndSave">
        <source>Stop and save</source>
        <translation>Zaustavi i sačuvaj</translation>
    </message>
    <message id="keepRunning">
        <source>Keep running</source>
        <translation>Nastavi</translation>
    </message>
    <message id="quitWhileActiveBody">
        <source>{activity} Stop it and save it on this device before quitting?</source>
        <translation>{activity} Zaustaviti i sačuvati na ovom uređaju pre izlaska?</translation>
    </message>
    <message id="signOutWhileActiveBody">
        <source>{activity} Signing out stops it and saves it on this device.</source>
        <translation>{activity} Odjavljivanje ga zaustavlja i čuva na ovom uređaju.</translation>
    </message>
    <message id="stopAndSignOut">
        <source>Stop and sign out</source>
        <translation>Zaustavi i odjavi se</translation>
    </message>
</context>
</TS>
