<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="accountNotSetUp">
        <source>Your account isn't set up yet. Sign in on the web once to finish setup.</source>
        <translation>Il tuo account non è ancora configurato. Accedi una volta dal web per completare la configurazione.</translation>
    </message>
    <message id="actionItems">
        <source>Action Items</source>
        <translation>Azioni da svolgere</translation>
    </message>
    <message id="addALanguageHint">
        <source>+ Add a language hint</source>
        <translation>+ Aggiungi un suggerimento di lingua</translation>
    </message>
    <message id="addLanguage">
        <source>+ Add language</source>
        <translation>+ Aggiungi lingua</translation>
    </message>
    <message id="addLanguageHint">
        <source>+ Language hint</source>
        <translation>+ Suggerimento di lingua</translation>
    </message>
    <message id="addNamesJargonAndAcronymsToImprove">
        <source>Add names, jargon, and acronyms to improve transcription accuracy.</source>
        <translation>Aggiungi nomi, termini tecnici e acronimi per migliorare la precisione della trascrizione.</translation>
    </message>
    <message id="addToVocabulary">
        <source>Add to vocabulary</source>
        <translation>Aggiungi al vocabolario</translation>
    </message>
    <message id="addUpTo3LanguagesYouExpect">
        <source>Add up to 3 languages you expect to hear to improve accuracy.</source>
        <translation>Aggiungi fino a 3 lingue che prevedi di sentire per migliorare la precisione.</translation>
    </message>
    <message id="addWord">
        <source>Add word</source>
        <translation>Aggiungi parola</translation>
    </message>
    <message id="address">
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message id="aiEmail">
        <source>AI Email</source>
        <translation>Email AI</translation>
    </message>
    <message id="aiFileRenameStarted">
        <source>AI file rename started</source>
        <translation>Rinomina del file con AI avviata</translation>
    </message>
    <message id="allFiles">
        <source>All Files</source>
        <translation>Tutti i file</translation>
    </message>
    <message id="allTags">
        <source>All Tags</source>
        <translation>Tutti i tag</translation>
    </message>
    <message id="alreadyInYourVocabulary">
        <source>Already in your vocabulary.</source>
        <translation>Già presente nel tuo vocabolario.</translation>
    </message>
    <message id="answer">
        <source>Answer</source>
        <translation>Risposta</translation>
    </message>
    <message id="anyoneWithThisLinkCanView">
        <source>Anyone with this link can view and download the transcript. They cannot play the audio.</source>
        <translation>Chiunque abbia questo link può visualizzare e scaricare la trascrizione, ma non può riprodurre l'audio.</translation>
    </message>
    <message id="appDefault">
        <source>Documents/Parlonix/Recordings</source>
        <translation>Documenti/Parlonix/Recordings</translation>
    </message>
    <message id="ask">
        <source>Ask</source>
        <translation>Chiedi</translation>
    </message>
    <message id="askAQuestion">
        <source>Ask a question</source>
        <translation>Fai una domanda</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message id="audioFileDeleted">
        <source>Audio file deleted!</source>
        <translation>File audio eliminato!</translation>
    </message>
    <message id="audioRecordedOnThisDeviceUploadA">
        <source>Audio recorded on this device. Upload a recording to transcribe it.</source>
        <translation>Audio registrato su questo dispositivo. Carica una registrazione per trascriverla.</translation>
    </message>
    <message id="audioVideo">
        <source>Audio &amp; video</source>
        <translation>Audio e video</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message id="backToLibrary">
        <source>Back to library</source>
        <translation>Torna alla libreria</translation>
    </message>
    <message id="backupFolder">
        <source>Backup folder</source>
        <translation>Cartella di backup</translation>
    </message>
    <message id="backupFolderHelp">
        <source>Optional — a copy of every recording is saved here as well.</source>
        <translation>Facoltativa — qui viene salvata anche una copia di ogni registrazione.</translation>
    </message>
    <message id="billing">
        <source>Billing</source>
        <translation>Fatturazione</translation>
    </message>
    <message id="billingEmail">
        <source>Billing email</source>
        <translation>Email di fatturazione</translation>
    </message>
    <message id="billingEmailOptional">
        <source>Billing email (optional)</source>
        <translation>Email di fatturazione (facoltativa)</translation>
    </message>
    <message id="browserDidNotOpen">
        <source>If your browser didn't open, paste this link into it</source>
        <translation>Se il browser non si è aperto, incolla questo link nel browser</translation>
    </message>
    <message id="byPerson">
        <source>By Person</source>
        <translation>Per persona</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message id="cancelInvitation">
        <source>Cancel invitation</source>
        <translation>Annulla invito</translation>
    </message>
    <message id="cancelInvitationQuestion">
        <source>The invitation sent to {email} will no longer let them join.</source>
        <translation>L'invito inviato a {email} non consentirà più di unirsi.</translation>
    </message>
    <message id="cantReachParlonix">
        <source>Can't reach Parlonix right now.</source>
        <translation>Al momento Parlonix non è raggiungibile.</translation>
    </message>
    <message id="checkForUpdates">
        <source>Check for updates</source>
        <translation>Controlla aggiornamenti</translation>
    </message>
    <message id="chooseALanguage">
        <source>Choose a language</source>
        <translation>Scegli una lingua</translation>
    </message>
    <message id="chooseFolder">
        <source>Choose folder</source>
        <translation>Scegli cartella</translation>
    </message>
    <message id="choosePlan">
        <source>Choose a plan</source>
        <translation>Scegli un piano</translation>
    </message>
    <message id="city">
        <source>City</source>
        <translation>Città</translation>
    </message>
    <message id="clickTranscribeToStart">
        <source>Click Transcribe to start transcribing.</source>
        <translation>Fai clic su Trascrivi per iniziare la trascrizione.</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message id="collapseSidebar">
        <source>Collapse sidebar</source>
        <translation>Comprimi barra laterale</translation>
    </message>
    <message id="combine">
        <source>Combine</source>
        <translation>Unisci</translation>
    </message>
    <message id="connecting">
        <source>Connecting…</source>
        <translation>Connessione…</translation>
    </message>
    <message id="copiedToClipboard">
        <source>Copied to clipboard</source>
        <translation>Copiato negli appunti</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message id="copyLink">
        <source>Copy link</source>
        <translation>Copia link</translation>
    </message>
    <message id="couldNotConnectToLive">
        <source>Could not connect to live transcription.</source>
        <translation>Impossibile connettersi alla trascrizione dal vivo.</translation>
    </message>
    <message id="couldNotPlayThisRecording">
        <source>Could not play this recording.</source>
        <translation>Impossibile riprodurre questa registrazione.</translation>
    </message>
    <message id="couldNotStartRecording">
        <source>Could not start recording</source>
        <translation>Impossibile avviare la registrazione</translation>
    </message>
    <message id="couldntLoadFolders">
        <source>Couldn't load folders</source>
        <translation>Impossibile caricare le cartelle</translation>
    </message>
    <message id="couldntLoadOrganization">
        <source>Couldn't load your organization</source>
        <translation>Impossibile caricare la tua organizzazione</translation>
    </message>
    <message id="couldntLoadTags">
        <source>Couldn't load tags</source>
        <translation>Impossibile caricare i tag</translation>
    </message>
    <message id="couldntLoadVocabulary">
        <source>Couldn't load your vocabulary</source>
        <translation>Impossibile caricare il tuo vocabolario</translation>
    </message>
    <message id="couldntRefreshOrganization">
        <source>Couldn't refresh the organization</source>
        <translation>Impossibile aggiornare l'organizzazione</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message id="createAnOrganization">
        <source>Create an organization</source>
        <translation>Crea un'organizzazione</translation>
    </message>
    <message id="createNewFolder">
        <source>Create New Folder</source>
        <translation>Crea nuova cartella</translation>
    </message>
    <message id="createOrganization">
        <source>Create organization</source>
        <translation>Crea organizzazione</translation>
    </message>
    <message id="createShareLink">
        <source>Create share link</source>
        <translation>Crea link di condivisione</translation>
    </message>
    <message id="csvFile">
        <source>CSV (.csv)</source>
        <translation>CSV (.csv)</translation>
    </message>
    <message id="currentPlan">
        <source>Current plan</source>
        <translation>Piano attuale</translation>
    </message>
    <message id="dataRetention">
        <source>Data retention</source>
        <translation>Conservazione dei dati</translation>
    </message>
    <message id="decisions">
        <source>Decisions</source>
        <translation>Decisioni</translation>
    </message>
    <message id="defaultMicrophone">
        <source>Default microphone</source>
        <translation>Microfono predefinito</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message id="deleteAudioFile">
        <source>Delete audio file?</source>
        <translation>Eliminare il file audio?</translation>
    </message>
    <message id="deleteRecording">
        <source>Delete recording?</source>
        <translation>Eliminare la registrazione?</translation>
    </message>
    <message id="deleted2">
        <source>Deleted</source>
        <translation>Eliminato</translation>
    </message>
    <message id="demoteToMember">
        <source>Demote to Member</source>
        <translation>Declassa a membro</translation>
    </message>
    <message id="demotedToMember">
        <source>Demoted to Member</source>
        <translation>Declassato a membro</translation>
    </message>
    <message id="discard">
        <source>Discard</source>
        <translation>Scarta</translation>
    </message>
    <message id="discardChanges">
        <source>Discard changes?</source>
        <translation>Scartare le modifiche?</translation>
    </message>
    <message id="discardRecording">
        <source>Discard recording?</source>
        <translation>Scartare la registrazione?</translation>
    </message>
    <message id="download">
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message id="downloadAudio">
        <source>Download audio</source>
        <translation>Scarica audio</translation>
    </message>
    <message id="downloadDocx">
        <source>Download .docx</source>
        <translation>Scarica .docx</translation>
    </message>
    <message id="draftEmail">
        <source>Draft Email</source>
        <translation>Bozza di email</translation>
    </message>
    <message id="dropFilesToUpload">
        <source>Drop audio or video files to upload them</source>
        <translation>Rilascia qui file audio o video per caricarli</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message id="email">
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message id="emailAiSubject">
        <source>Email AI Subject</source>
        <translation>Email con oggetto AI</translation>
    </message>
    <message id="emailsCommaOrSpaceSeparated">
        <source>emails, comma or space separated</source>
        <translation>email, separate da virgola o spazio</translation>
    </message>
    <message id="enterAWordOrPhrase">
        <source>Enter a word or phrase</source>
        <translation>Inserisci una parola o una frase</translation>
    </message>
    <message id="enterFolderName">
        <source>Enter folder name</source>
        <translation>Inserisci il nome della cartella</translation>
    </message>
    <message id="enterTagName">
        <source>Enter tag name</source>
        <translation>Inserisci il nome del tag</translation>
    </message>
    <message id="error">
        <source>Error.</source>
        <translation>Errore.</translation>
    </message>
    <message id="export">
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message id="exportFailed">
        <source>Export failed</source>
        <translation>Esportazione non riuscita</translation>
    </message>
    <message id="exportTranscript">
        <source>Export transcript</source>
        <translation>Esporta trascrizione</translation>
    </message>
    <message id="fileMovedSuccessfully">
        <source>File moved successfully</source>
        <translation>File spostato correttamente</translation>
    </message>
    <message id="fileRename">
        <source>File rename</source>
        <translation>Rinomina file</translation>
    </message>
    <message id="fileRenameCompleted">
        <source>File rename completed</source>
        <translation>Rinomina del file completata</translation>
    </message>
    <message id="fileRenameCompletedSuccessfully">
        <source>File rename completed successfully</source>
        <translation>Rinomina del file completata correttamente</translation>
    </message>
    <message id="fileTagsUpdated">
        <source>File tags updated</source>
        <translation>Tag del file aggiornati</translation>
    </message>
    <message id="filesNotUploaded">
        <source>Not uploaded: {files}</source>
        <translation>Non caricati: {files}</translation>
    </message>
    <message id="find">
        <source>Find</source>
        <translation>Trova</translation>
    </message>
    <message id="fixTranscript">
        <source>Fix Transcript</source>
        <translation>Correggi trascrizione</translation>
    </message>
    <message id="folderCreatedSuccessfully">
        <source>Folder created successfully</source>
        <translation>Cartella creata correttamente</translation>
    </message>
    <message id="folderName">
        <source>Folder Name</source>
        <translation>Nome cartella</translation>
    </message>
    <message id="freePlan">
        <source>Free plan</source>
        <translation>Piano gratuito</translation>
    </message>
    <message id="generateStructuredMeetingOutputs">
        <source>Generate structured meeting outputs.</source>
        <translation>Genera contenuti strutturati dalla riunione.</translation>
    </message>
    <message id="generating">
        <source>Generating…</source>
        <translation>Generazione…</translation>
    </message>
    <message id="hideFillers">
        <source>Hide fillers</source>
        <translation>Nascondi intercalari</translation>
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
        <translation>In linea</translation>
    </message>
    <message id="inviteCancelled">
        <source>Invite cancelled</source>
        <translation>Invito annullato</translation>
    </message>
    <message id="inviteMember">
        <source>Invite a member</source>
        <translation>Invita un membro</translation>
    </message>
    <message id="inviteMembers">
        <source>Invite members</source>
        <translation>Invita membri</translation>
    </message>
    <message id="inviteResent">
        <source>Invite resent</source>
        <translation>Invito inviato di nuovo</translation>
    </message>
    <message id="invitesSent">
        <source>Invites sent</source>
        <translation>Inviti inviati</translation>
    </message>
    <message id="jsonFile">
        <source>JSON (.json)</source>
        <translation>JSON (.json)</translation>
    </message>
    <message id="keepAudioCloud">
        <source>Keep audio in the cloud</source>
        <translation>Conserva l'audio nel cloud</translation>
    </message>
    <message id="keepInvitation">
        <source>Keep invitation</source>
        <translation>Mantieni invito</translation>
    </message>
    <message id="keepTranscriptAudioInTheCloudOr">
        <source>Keep transcript &amp; audio in the cloud, or discard after the session.</source>
        <translation>Conserva trascrizione e audio nel cloud oppure eliminali al termine della sessione.</translation>
    </message>
    <message id="keepTranscriptCloud">
        <source>Keep transcript in the cloud</source>
        <translation>Conserva la trascrizione nel cloud</translation>
    </message>
    <message id="keptInTheCloud">
        <source>Kept in the cloud</source>
        <translation>Conservata nel cloud</translation>
    </message>
    <message id="keyringFailed">
        <source>Your sign-in could not be kept in the system keyring. Sign in again when you next open Parlonix.</source>
        <translation>Non è stato possibile conservare il tuo accesso nel portachiavi di sistema. Accedi di nuovo alla prossima apertura di Parlonix.</translation>
    </message>
    <message id="keyringRefused">
        <source>The system keyring refused to keep your sign-in; it may be locked. Unlock it, then sign in again.</source>
        <translation>Il portachiavi di sistema ha rifiutato di conservare il tuo accesso; potrebbe essere bloccato. Sbloccalo, poi accedi di nuovo.</translation>
    </message>
    <message id="keyringUnavailable">
        <source>Parlonix keeps your sign-in in the system keyring, and none is running. Install and start GNOME Keyring or KWallet, then sign in again.</source>
        <translation>Parlonix conserva il tuo accesso nel portachiavi di sistema, ma non ce n'è nessuno in esecuzione. Installa e avvia GNOME Keyring o KWallet, poi accedi di nuovo.</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message id="languageDetection">
        <source>Language detection</source>
        <translation>Rilevamento lingua</translation>
    </message>
    <message id="languageHints">
        <source>Language hints</source>
        <translation>Suggerimenti di lingua</translation>
    </message>
    <message id="languageUpdated">
        <source>Language updated</source>
        <translation>Lingua aggiornata</translation>
    </message>
    <message id="leave">
        <source>Leave</source>
        <translation>Abbandona</translation>
    </message>
    <message id="leaveOrganization">
        <source>Leave organization</source>
        <translation>Abbandona l'organizzazione</translation>
    </message>
    <message id="linkCopied">
        <source>Link copied</source>
        <translation>Link copiato</translation>
    </message>
    <message id="listeningSpeakIntoYourMicrophone">
        <source>Listening… speak into your microphone.</source>
        <translation>In ascolto… parla nel microfono.</translation>
    </message>
    <message id="loadMore">
        <source>Load more</source>
        <translation>Carica altri</translation>
    </message>
    <message id="loadingYourVocabulary">
        <source>Loading your vocabulary…</source>
        <translation>Caricamento del vocabolario…</translation>
    </message>
    <message id="loadingAudio">
        <source>Loading audio…</source>
        <translation>Caricamento dell'audio…</translation>
    </message>
    <message id="logOutOfParlonix">
        <source>Log out of Parlonix?</source>
        <translation>Vuoi uscire da Parlonix?</translation>
    </message>
    <message id="logout">
        <source>Logout</source>
        <translation>Esci</translation>
    </message>
    <message id="makeAiTitle">
        <source>Make AI title</source>
        <translation>Crea titolo con AI</translation>
    </message>
    <message id="manageBilling">
        <source>Manage billing</source>
        <translation>Gestisci fatturazione</translation>
    </message>
    <message id="manageBillingOpensTheSecureStripePage">
        <source>Manage billing opens the secure Stripe page in your browser.</source>
        <translation>Il pulsante «Gestisci fatturazione» apre la pagina sicura di Stripe nel browser.</translation>
    </message>
    <message id="manageMembers">
        <source>Manage members</source>
        <translation>Gestisci membri</translation>
    </message>
    <message id="manageTags">
        <source>Manage tags</source>
        <translation>Gestisci tag</translation>
    </message>
    <message id="manageYourOrganizationBillingOnTheSecure">
        <source>Manage your organization billing on the secure Stripe page.</source>
        <translation>Gestisci la fatturazione dell'organizzazione sulla pagina sicura di Stripe.</translation>
    </message>
    <message id="markerLayoutBlock">
        <source>Block</source>
        <translation>A blocchi</translation>
    </message>
    <message id="markerLayoutContinuous">
        <source>Continuous</source>
        <translation>Continuo</translation>
    </message>
    <message id="meetingKeypoints">
        <source>Meeting Keypoints</source>
        <translation>Punti chiave della riunione</translation>
    </message>
    <message id="meetingNotes">
        <source>Meeting Notes</source>
        <translation>Note della riunione</translation>
    </message>
    <message id="meetingReport">
        <source>Meeting Report</source>
        <translation>Resoconto della riunione</translation>
    </message>
    <message id="meetingToolsTitle">
        <source>Meeting tools</source>
        <translation>Strumenti per riunioni</translation>
    </message>
    <message id="memberRemoved">
        <source>Member removed</source>
        <translation>Membro rimosso</translation>
    </message>
    <message id="members">
        <source>Members</source>
        <translation>Membri</translation>
    </message>
    <message id="micHearingYou">
        <source>Hearing you</source>
        <translation>Ti sento</translation>
    </message>
    <message id="micNoInput">
        <source>No input</source>
        <translation>Nessun segnale</translation>
    </message>
    <message id="microphoneAccessIsDeniedEnableItIn">
        <source>Microphone access is denied. Enable it in system settings.</source>
        <translation>L'accesso al microfono è negato. Abilitalo nelle impostazioni di sistema.</translation>
    </message>
    <message id="microphoneNamesAppearAfterAccessIsGranted">
        <source>Microphone names appear after access is granted once.</source>
        <translation>I nomi dei microfoni compaiono dopo aver concesso l'accesso almeno una volta.</translation>
    </message>
    <message id="minutesProcessed">
        <source>Minutes processed</source>
        <translation>Minuti elaborati</translation>
    </message>
    <message id="mobileApp">
        <source>Mobile App</source>
        <translation>App mobile</translation>
    </message>
    <message id="mode">
        <source>Mode</source>
        <translation>Modalità</translation>
    </message>
    <message id="moreActions">
        <source>More actions</source>
        <translation>Altre azioni</translation>
    </message>
    <message id="moveToFolder">
        <source>Move to folder</source>
        <translation>Sposta nella cartella</translation>
    </message>
    <message id="movingFile">
        <source>Moving: {file}</source>
        <translation>Spostamento: {file}</translation>
    </message>
    <message id="myTranscriptions">
        <source>My Transcriptions</source>
        <translation>Le mie trascrizioni</translation>
    </message>
    <message id="myVocabularyCard">
        <source>My vocabulary</source>
        <translation>Il mio vocabolario</translation>
    </message>
    <message id="nameIsRequired">
        <source>Name is required</source>
        <translation>Il nome è obbligatorio</translation>
    </message>
    <message id="navDashboard">
        <source>Dashboard</source>
        <translation>Dashboard</translation>
    </message>
    <message id="navLiveTranslation">
        <source>Live Translation</source>
        <translation>Traduzione dal vivo</translation>
    </message>
    <message id="navOrganization">
        <source>Organization</source>
        <translation>Organizzazione</translation>
    </message>
    <message id="navUploadFile">
        <source>Upload file</source>
        <translation>Carica file</translation>
    </message>
    <message id="newRecording">
        <source>New recording</source>
        <translation>Nuova registrazione</translation>
    </message>
    <message id="newTag">
        <source>New Tag</source>
        <translation>Nuovo tag</translation>
    </message>
    <message id="nextMeeting">
        <source>Next Meeting</source>
        <translation>Prossima riunione</translation>
    </message>
    <message id="noActiveSubscription">
        <source>No active subscription</source>
        <translation>Nessun abbonamento attivo</translation>
    </message>
    <message id="noAudio">
        <source>No audio</source>
        <translation>Nessun audio</translation>
    </message>
    <message id="noAudioFileFound">
        <source>No audio file found</source>
        <translation>Nessun file audio trovato</translation>
    </message>
    <message id="noFilesMatchYourSearch">
        <source>No files match your search.</source>
        <translation>Nessun file corrisponde alla ricerca.</translation>
    </message>
    <message id="noFilesYet">
        <source>No files yet.</source>
        <translation>Ancora nessun file.</translation>
    </message>
    <message id="noLanguageHint">
        <source>No language hint selected</source>
        <translation>Nessun suggerimento di lingua selezionato</translation>
    </message>
    <message id="noMatches">
        <source>No matches</source>
        <translation>Nessun risultato</translation>
    </message>
    <message id="noMicrophonesFound">
        <source>No microphones found</source>
        <translation>Nessun microfono trovato</translation>
    </message>
    <message id="noPublicLinkYet">
        <source>No public link yet. Anyone you share the link with can view and download this transcript.</source>
        <translation>Nessun link pubblico. Chiunque riceva il link potrà visualizzare e scaricare questa trascrizione.</translation>
    </message>
    <message id="noRecordingsYetOpenRecorder">
        <source>No recordings yet. Open the Recorder to capture your first one.</source>
        <translation>Ancora nessuna registrazione. Apri il Registratore per registrare la prima.</translation>
    </message>
    <message id="noResultReturned">
        <source>No result returned.</source>
        <translation>Nessun risultato restituito.</translation>
    </message>
    <message id="noTagsYet">
        <source>No tags yet.</source>
        <translation>Ancora nessun tag.</translation>
    </message>
    <message id="notViewedYet">
        <source>Not viewed yet</source>
        <translation>Non ancora visualizzato</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>Ricarica</translation>
    </message>
    <message id="restoreUnsavedEditsFrom">
        <source>Restore unsaved edits from {time}</source>
        <translation>Ripristina le modifiche non salvate ({time})</translation>
    </message>
    <message id="runOnSavedVersion">
        <source>Run on the saved version</source>
        <translation>Esegui sulla versione salvata</translation>
    </message>
    <message id="saveAndRun">
        <source>Save and run</source>
        <translation>Salva ed esegui</translation>
    </message>
    <message id="saveChangesFirst">
        <source>Save your changes first?</source>
        <translation>Salvare prima le modifiche?</translation>
    </message>
    <message id="saveChangesFirstMessage">
        <source>Meeting tools work on the transcript saved on the service, which does not have your latest corrections yet.</source>
        <translation>Gli strumenti per riunioni lavorano sulla trascrizione salvata sul servizio, che non contiene ancora le tue ultime correzioni.</translation>
    </message>
    <message id="stillTranscribing">
        <source>Still transcribing</source>
        <translation>Trascrizione ancora in corso</translation>
    </message>
    <message id="stillTranscribingMessage">
        <source>This recording is still being transcribed. The transcript appears here as soon as it is ready.</source>
        <translation>Questa registrazione è ancora in fase di trascrizione. La trascrizione apparirà qui non appena sarà pronta.</translation>
    </message>
    <message id="unsavedEditsFound">
        <source>Unsaved edits found</source>
        <translation>Trovate modifiche non salvate</translation>
    </message>
    <message id="unsavedEditsFoundMessage">
        <source>Parlonix closed before your edits to this transcript were saved. They were kept on this computer.</source>
        <translation>Parlonix si è chiuso prima che le modifiche a questa trascrizione fossero salvate. Sono state conservate su questo computer.</translation>
    </message>
    <message id="noVocabularyTermsYet">
        <source>No vocabulary terms yet.</source>
        <translation>Ancora nessun termine nel vocabolario.</translation>
    </message>
    <message id="notSet">
        <source>Not set</source>
        <translation>Non impostata</translation>
    </message>
    <message id="notSignedIn">
        <source>Not signed in.</source>
        <translation>Accesso non effettuato.</translation>
    </message>
    <message id="nothingToCopy">
        <source>Nothing to copy</source>
        <translation>Niente da copiare</translation>
    </message>
    <message id="nothingToCopyYet">
        <source>Nothing to copy yet</source>
        <translation>Ancora niente da copiare</translation>
    </message>
    <message id="nothingToEmail">
        <source>Nothing to email</source>
        <translation>Niente da inviare via email</translation>
    </message>
    <message id="nothingToEmailYet">
        <source>Nothing to email yet</source>
        <translation>Ancora niente da inviare via email</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="onDevice">
        <source>On device</source>
        <translation>Sul dispositivo</translation>
    </message>
    <message id="onlyTheOwnerCanEditOrganizationSettings">
        <source>Only the owner can edit organization settings.</source>
        <translation>Solo il proprietario può modificare le impostazioni dell'organizzazione.</translation>
    </message>
    <message id="open">
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message id="openInLibrary">
        <source>Open in library</source>
        <translation>Apri nella libreria</translation>
    </message>
    <message id="openQuestions">
        <source>Open Questions</source>
        <translation>Domande aperte</translation>
    </message>
    <message id="openingYourBrowser">
        <source>Opening your browser…</source>
        <translation>Apertura del browser…</translation>
    </message>
    <message id="organizationCreated">
        <source>Organization created</source>
        <translation>Organizzazione creata</translation>
    </message>
    <message id="organizationName">
        <source>Organization name</source>
        <translation>Nome dell'organizzazione</translation>
    </message>
    <message id="organizationNameIsRequired">
        <source>Organization name is required</source>
        <translation>Il nome dell'organizzazione è obbligatorio</translation>
    </message>
    <message id="original">
        <source>Original</source>
        <translation>Originale</translation>
    </message>
    <message id="outOfMinutes">
        <source>Out of minutes or no active subscription.</source>
        <translation>Minuti esauriti o nessun abbonamento attivo.</translation>
    </message>
    <message id="overview">
        <source>Overview</source>
        <translation>Panoramica</translation>
    </message>
    <message id="pause">
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message id="pendingInvites">
        <source>Pending invites</source>
        <translation>Inviti in sospeso</translation>
    </message>
    <message id="permission">
        <source>Permission</source>
        <translation>Autorizzazione</translation>
    </message>
    <message id="permissionEditor">
        <source>Editor — can edit</source>
        <translation>Editor — può modificare</translation>
    </message>
    <message id="permissionNeeded">
        <source>Permission needed</source>
        <translation>Autorizzazione necessaria</translation>
    </message>
    <message id="permissionViewer">
        <source>Viewer — read &amp; download</source>
        <translation>Lettore — lettura e download</translation>
    </message>
    <message id="plainTextFile">
        <source>Plain text (.txt)</source>
        <translation>Testo semplice (.txt)</translation>
    </message>
    <message id="plan">
        <source>Plan</source>
        <translation>Piano</translation>
    </message>
    <message id="playback">
        <source>Playback</source>
        <translation>Riproduzione</translation>
    </message>
    <message id="pleaseEnterAFolderName">
        <source>Please enter a folder name</source>
        <translation>Inserisci un nome per la cartella</translation>
    </message>
    <message id="poolMinutesAndShareFoldersWithYour">
        <source>Pool minutes and share folders with your team.</source>
        <translation>Condividi minuti e cartelle con il tuo team.</translation>
    </message>
    <message id="postalCode">
        <source>Postal code</source>
        <translation>Codice postale</translation>
    </message>
    <message id="pressEnterToAddMultipleInA">
        <source>Press Enter to add multiple in a row.</source>
        <translation>Premi Invio per aggiungerne più di seguito.</translation>
    </message>
    <message id="processingOnServer">
        <source>Processing on server…</source>
        <translation>Elaborazione sul server…</translation>
    </message>
    <message id="profile">
        <source>Profile</source>
        <translation>Profilo</translation>
    </message>
    <message id="promoteToAdmin">
        <source>Promote to Admin</source>
        <translation>Promuovi ad amministratore</translation>
    </message>
    <message id="promotedToAdmin">
        <source>Promoted to Admin</source>
        <translation>Promosso ad amministratore</translation>
    </message>
    <message id="publicLink">
        <source>Public link</source>
        <translation>Link pubblico</translation>
    </message>
    <message id="recordAudioOfflineItStaysOnThis">
        <source>Record audio offline. It stays on this device until you upload it for transcription.</source>
        <translation>Registra audio offline. Rimane su questo dispositivo finché non lo carichi per la trascrizione.</translation>
    </message>
    <message id="recordSomethingFirst">
        <source>Record something first</source>
        <translation>Prima registra qualcosa</translation>
    </message>
    <message id="recordSomethingFirstMeetingToolsRunOn">
        <source>Record something first — meeting tools run on the transcript.</source>
        <translation>Prima registra qualcosa — gli strumenti per riunioni lavorano sulla trascrizione.</translation>
    </message>
    <message id="recorder">
        <source>Recorder</source>
        <translation>Registratore</translation>
    </message>
    <message id="recording">
        <source>Recording</source>
        <translation>Registrazione</translation>
    </message>
    <message id="recordingFolder">
        <source>Recording folder</source>
        <translation>Cartella delle registrazioni</translation>
    </message>
    <message id="recordingFolderHelp">
        <source>Where WAV files from live transcription and the Recorder are saved.</source>
        <translation>Dove vengono salvati i file WAV della trascrizione dal vivo e del Registratore.</translation>
    </message>
    <message id="recordings">
        <source>Recordings</source>
        <translation>Registrazioni</translation>
    </message>
    <message id="registrationNumber">
        <source>Registration number</source>
        <translation>Numero di iscrizione</translation>
    </message>
    <message id="reloadThisTranscriptFromTheServerAnd">
        <source>Reload this transcript from the server and discard unsaved edits.</source>
        <translation>Ricarica questa trascrizione dal server e scarta le modifiche non salvate.</translation>
    </message>
    <message id="removeFromOrganization">
        <source>Remove from organization</source>
        <translation>Rimuovi dall'organizzazione</translation>
    </message>
    <message id="removeMember">
        <source>Remove member</source>
        <translation>Rimuovi membro</translation>
    </message>
    <message id="removeMemberQuestion">
        <source>{name} will lose access to the organization's shared folders and pooled minutes.</source>
        <translation>{name} perderà l'accesso alle cartelle condivise e ai minuti in comune dell'organizzazione.</translation>
    </message>
    <message id="rename">
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message id="renameRecording">
        <source>Rename recording</source>
        <translation>Rinomina registrazione</translation>
    </message>
    <message id="requestFailed">
        <source>Request failed</source>
        <translation>Richiesta non riuscita</translation>
    </message>
    <message id="resend">
        <source>Resend</source>
        <translation>Invia di nuovo</translation>
    </message>
    <message id="reset">
        <source>Reset</source>
        <translation>Reimposta</translation>
    </message>
    <message id="restoreFailed">
        <source>Your last session could not be restored. Please sign in again.</source>
        <translation>Non è stato possibile ripristinare l'ultima sessione. Accedi di nuovo.</translation>
    </message>
    <message id="restoreOffline">
        <source>Your last session could not be restored because the sign-in service could not be reached. Check your connection, then sign in again.</source>
        <translation>Non è stato possibile ripristinare l'ultima sessione perché il servizio di accesso non è raggiungibile. Controlla la connessione, poi accedi di nuovo.</translation>
    </message>
    <message id="restoreRefused">
        <source>Your last session has ended (it may have expired or been signed out elsewhere). Please sign in again.</source>
        <translation>La tua ultima sessione è terminata (potrebbe essere scaduta o chiusa altrove). Accedi di nuovo.</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message id="retry">
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message id="revoke">
        <source>Revoke</source>
        <translation>Revoca</translation>
    </message>
    <message id="revokeThisShareLinkConfirm">
        <source>Revoke this share link? Anyone who has it will lose access.</source>
        <translation>Revocare questo link di condivisione? Chi lo possiede perderà l'accesso.</translation>
    </message>
    <message id="risks">
        <source>Risks</source>
        <translation>Rischi</translation>
    </message>
    <message id="roleAdmin">
        <source>Admin</source>
        <translation>Amministratore</translation>
    </message>
    <message id="roleMember">
        <source>Member</source>
        <translation>Membro</translation>
    </message>
    <message id="roleOwner">
        <source>Owner</source>
        <translation>Proprietario</translation>
    </message>
    <message id="rootNoFolder">
        <source>Root (No folder)</source>
        <translation>Radice (nessuna cartella)</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message id="saveFailed">
        <source>Save failed</source>
        <translation>Salvataggio non riuscito</translation>
    </message>
    <message id="saveSettings">
        <source>Save settings</source>
        <translation>Salva impostazioni</translation>
    </message>
    <message id="saved">
        <source>Saved</source>
        <translation>Salvata</translation>
    </message>
    <message id="savedFile">
        <source>Saved {file}</source>
        <translation>Salvato {file}</translation>
    </message>
    <message id="savedRecordingsAppearUnder">
        <source>Saved recordings appear under Recordings</source>
        <translation>Le registrazioni salvate compaiono in Registrazioni</translation>
    </message>
    <message id="savedToThisDevice">
        <source>Saved to this device</source>
        <translation>Salvata su questo dispositivo</translation>
    </message>
    <message id="search">
        <source>Search…</source>
        <translation>Cerca…</translation>
    </message>
    <message id="searchFiles">
        <source>Search files…</source>
        <translation>Cerca file…</translation>
    </message>
    <message id="selectAtLeast2FilesToCombine">
        <source>Select at least 2 files to combine</source>
        <translation>Seleziona almeno 2 file da unire</translation>
    </message>
    <message id="selectPlaceholder">
        <source>Select…</source>
        <translation>Seleziona…</translation>
    </message>
    <message id="sendInvites">
        <source>Send invites</source>
        <translation>Invia inviti</translation>
    </message>
    <message id="serviceAnswerUnreadable">
        <source>The service sent an answer that could not be read.</source>
        <translation>Il servizio ha inviato una risposta che non è stato possibile leggere.</translation>
    </message>
    <message id="sessionEndedSignInAgain">
        <source>Your session has ended. Please sign in again.</source>
        <translation>La sessione è terminata. Accedi di nuovo.</translation>
    </message>
    <message id="setTagsForFile">
        <source>Set tags for this file: {tags}</source>
        <translation>Imposta i tag per questo file: {tags}</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message id="settingsSaved">
        <source>Settings saved</source>
        <translation>Impostazioni salvate</translation>
    </message>
    <message id="share">
        <source>Share</source>
        <translation>Condividi</translation>
    </message>
    <message id="showFillers">
        <source>Show fillers</source>
        <translation>Mostra intercalari</translation>
    </message>
    <message id="signedInThisSessionOnly">
        <source>Signed in until Parlonix closes</source>
        <translation>Accesso valido fino alla chiusura di Parlonix</translation>
    </message>
    <message id="signIn">
        <source>Sign in</source>
        <translation>Accedi</translation>
    </message>
    <message id="signInCancelled">
        <source>Sign-in was cancelled.</source>
        <translation>L'accesso è stato annullato.</translation>
    </message>
    <message id="signInPortInUse">
        <source>Another program is using port %1, which Parlonix needs to sign you in. Close it and try again.</source>
        <translation>Un altro programma sta usando la porta %1, che serve a Parlonix per l'accesso. Chiudilo e riprova.</translation>
    </message>
    <message id="signInSecurely">
        <source>Opens your browser to sign in securely.</source>
        <translation>Si aprirà il browser per accedere in modo sicuro.</translation>
    </message>
    <message id="signInTimedOut">
        <source>Sign-in timed out. Please try again.</source>
        <translation>Tempo scaduto per l'accesso. Riprova.</translation>
    </message>
    <message id="signInToContinue">
        <source>Sign in to continue</source>
        <translation>Accedi per continuare</translation>
    </message>
    <message id="signedIn">
        <source>Signed in</source>
        <translation>Utente connesso</translation>
    </message>
    <message id="signedOut">
        <source>Signed out</source>
        <translation>Uscita effettuata</translation>
    </message>
    <message id="speakerDetection">
        <source>Speaker detection</source>
        <translation>Rilevamento parlanti</translation>
    </message>
    <message id="speakerDiarization">
        <source>Speaker diarization</source>
        <translation>Separazione dei parlanti</translation>
    </message>
    <message id="stop">
        <source>STOP</source>
        <translation>STOP</translation>
    </message>
    <message id="storage">
        <source>Storage</source>
        <translation>Archiviazione</translation>
    </message>
    <message id="storageSettingsIntro">
        <source>Every recording is saved on this computer under Documents/Parlonix/Recordings, unless you pick another folder. You can also set an optional backup folder.</source>
        <translation>Ogni registrazione viene salvata su questo computer in Documenti/Parlonix/Recordings, a meno che tu non scelga un'altra cartella. Puoi anche impostare una cartella di backup facoltativa.</translation>
    </message>
    <message id="subtitlesSrt">
        <source>Subtitles (.srt)</source>
        <translation>Sottotitoli (.srt)</translation>
    </message>
    <message id="success">
        <source>Success</source>
        <translation>Operazione riuscita</translation>
    </message>
    <message id="tagCreatedSuccessfully">
        <source>Tag created successfully</source>
        <translation>Tag creato correttamente</translation>
    </message>
    <message id="tags">
        <source>Tags</source>
        <translation>Tag</translation>
    </message>
    <message id="tapToStartRecording">
        <source>Tap to start recording from your microphone</source>
        <translation>Fai clic per iniziare a registrare dal microfono</translation>
    </message>
    <message id="theAudioFileIsMissing">
        <source>The audio file is missing.</source>
        <translation>Il file audio non è presente.</translation>
    </message>
    <message id="thinking">
        <source>Thinking…</source>
        <translation>Sto pensando…</translation>
    </message>
    <message id="thisActionIsPermanentAreYouSure">
        <source>This action is permanent. Are you sure?</source>
        <translation>Questa azione è definitiva. Confermi?</translation>
    </message>
    <message id="thisPermanentlyDeletesTheAudioFromThis">
        <source>This permanently deletes the audio from this device.</source>
        <translation>L'audio verrà eliminato definitivamente da questo dispositivo.</translation>
    </message>
    <message id="thisRecordingWillNotBeSaved">
        <source>This recording will not be saved.</source>
        <translation>Questa registrazione non verrà salvata.</translation>
    </message>
    <message id="timeLeft">
        <source>{time} left</source>
        <translation>{time} rimanenti</translation>
    </message>
    <message id="transcribe">
        <source>Transcribe</source>
        <translation>Trascrivi</translation>
    </message>
    <message id="transcribing">
        <source>Transcribing</source>
        <translation>Trascrizione in corso</translation>
    </message>
    <message id="transcript">
        <source>Transcript</source>
        <translation>Trascrizione</translation>
    </message>
    <message id="transcriptCleared">
        <source>Transcript cleared</source>
        <translation>Trascrizione cancellata</translation>
    </message>
    <message id="transcriptionInProgressOrNotAvailableYet">
        <source>Transcription in progress or not available yet.</source>
        <translation>Trascrizione in corso o non ancora disponibile.</translation>
    </message>
    <message id="transcriptionStarted">
        <source>Transcription started</source>
        <translation>Trascrizione avviata</translation>
    </message>
    <message id="translate">
        <source>Translate</source>
        <translation>Traduci</translation>
    </message>
    <message id="translateTo">
        <source>Translate to</source>
        <translation>Traduci in</translation>
    </message>
    <message id="translation">
        <source>Translation</source>
        <translation>Traduzione</translation>
    </message>
    <message id="translationAppearsHere">
        <source>Translation appears here</source>
        <translation>La traduzione apparirà qui</translation>
    </message>
    <message id="unsupportedMediaFiles">
        <source>Only audio and video files can be transcribed: {files}</source>
        <translation>Si possono trascrivere solo file audio e video: {files}</translation>
    </message>
    <message id="upload">
        <source>Upload</source>
        <translation>Carica</translation>
    </message>
    <message id="uploadAudioOrVideoFile">
        <source>Upload audio or video file</source>
        <translation>Carica un file audio o video</translation>
    </message>
    <message id="uploadFailed">
        <source>Upload failed</source>
        <translation>Caricamento non riuscito</translation>
    </message>
    <message id="uploadFileForTranscription">
        <source>Upload file for transcription</source>
        <translation>Carica un file da trascrivere</translation>
    </message>
    <message id="uploadQueuePosition">
        <source>{current} of {total}</source>
        <translation>{current} di {total}</translation>
    </message>
    <message id="uploaded">
        <source>Uploaded</source>
        <translation>Caricata</translation>
    </message>
    <message id="uploading">
        <source>Uploading…</source>
        <translation>Caricamento…</translation>
    </message>
    <message id="usage">
        <source>Usage</source>
        <translation>Utilizzo</translation>
    </message>
    <message id="usageThisMonth">
        <source>Usage this month (shared pool)</source>
        <translation>Utilizzo di questo mese (quota condivisa)</translation>
    </message>
    <message id="usageUnavailable">
        <source>Usage unavailable</source>
        <translation>Utilizzo non disponibile</translation>
    </message>
    <message id="validationError">
        <source>Validation Error</source>
        <translation>Errore di convalida</translation>
    </message>
    <message id="vatTaxId">
        <source>VAT / Tax ID</source>
        <translation>Partita IVA / Codice fiscale</translation>
    </message>
    <message id="viewDetails">
        <source>View details</source>
        <translation>Visualizza dettagli</translation>
    </message>
    <message id="viewedTimes" numerus="yes">
        <source>Viewed %n time(s)</source>
        <translation>
            <numerusform>Visualizzato %n volta</numerusform>
            <numerusform>Visualizzato %n volte</numerusform>
        </translation>
    </message>
    <message id="waitingToStart">
        <source>Waiting to start…</source>
        <translation>In attesa di avvio…</translation>
    </message>
    <message id="webVtt">
        <source>WebVTT (.vtt)</source>
        <translation>WebVTT (.vtt)</translation>
    </message>
    <message id="whatWouldYouLikeToKnow">
        <source>What would you like to know about this transcript?</source>
        <translation>Cosa vorresti sapere su questa trascrizione?</translation>
    </message>
    <message id="wordAddedToVocabulary">
        <source>Word added to vocabulary</source>
        <translation>Parola aggiunta al vocabolario</translation>
    </message>
    <message id="wordDocument">
        <source>Word document (.docx)</source>
        <translation>Documento Word (.docx)</translation>
    </message>
    <message id="wordOrPhrase">
        <source>Word or phrase</source>
        <translation>Parola o frase</translation>
    </message>
    <message id="words" numerus="yes">
        <source>%n words</source>
        <translation>
            <numerusform>%n parola</numerusform>
            <numerusform>%n parole</numerusform>
        </translation>
    </message>
    <message id="youLeftTheOrganization">
        <source>You left the organization</source>
        <translation>Hai lasciato l'organizzazione</translation>
    </message>
    <message id="youManageBillingAndMembers">
        <source>You manage billing and members.</source>
        <translation>Gestisci tu la fatturazione e i membri.</translation>
    </message>
    <message id="youWillLoseAccessToSharedFolders">
        <source>You will lose access to shared folders and files.</source>
        <translation>Perderai l'accesso alle cartelle e ai file condivisi.</translation>
    </message>
    <message id="filesSelected" numerus="yes">
        <source>%n file(s) selected</source>
        <translation>
            <numerusform>%n file selezionato</numerusform>
            <numerusform>%n file selezionati</numerusform>
        </translation>
    </message>
    <message id="deleteFiles" numerus="yes">
        <source>Delete %n file(s)?</source>
        <translation>
            <numerusform>Eliminare %n file?</numerusform>
            <numerusform>Eliminare %n file?</numerusform>
        </translation>
    </message>
    <message id="deleteFilesPermanently" numerus="yes">
        <source>This will permanently delete %n audio file(s) and their transcriptions. This cannot be undone.</source>
        <translation>
            <numerusform>Verrà eliminato definitivamente %n file audio con la sua trascrizione. L'operazione non può essere annullata.</numerusform>
            <numerusform>Verranno eliminati definitivamente %n file audio con le loro trascrizioni. L'operazione non può essere annullata.</numerusform>
        </translation>
    </message>
    <message id="filesDeleted" numerus="yes">
        <source>%n file(s) deleted</source>
        <translation>
            <numerusform>%n file eliminato</numerusform>
            <numerusform>%n file eliminati</numerusform>
        </translation>
    </message>
    <message id="filesNotDeleted" numerus="yes">
        <source>%n file(s) could not be deleted</source>
        <translation>
            <numerusform>Impossibile eliminare %n file</numerusform>
            <numerusform>Impossibile eliminare %n file</numerusform>
        </translation>
    </message>
    <message id="viewSavedRecordings" numerus="yes">
        <source>View %n saved recording(s)</source>
        <translation>
            <numerusform>Visualizza %n registrazione salvata</numerusform>
            <numerusform>Visualizza %n registrazioni salvate</numerusform>
        </translation>
    </message>
    <message id="transcriptsCombined">
        <source>Transcripts combined successfully</source>
        <translation>Trascrizioni unite correttamente</translation>
    </message>
    <message id="exportedFile">
        <source>Exported {file}</source>
        <translation>Esportato {file}</translation>
    </message>
    <message id="couldNotWriteFile">
        <source>Could not write {file}: {error}</source>
        <translation>Impossibile scrivere {file}: {error}</translation>
    </message>
    <message id="itIsAFolder">
        <source>It is a folder</source>
        <translation>È una cartella</translation>
    </message>
    <message id="unknownError">
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message id="transcriptHasNoText">
        <source>Transcript has no text to export.</source>
        <translation>La trascrizione non contiene testo da esportare.</translation>
    </message>
    <message id="guest">
        <source>Guest</source>
        <translation>Ospite</translation>
    </message>
    <message id="sizeOfTotal">
        <source>{sent} of {total}</source>
        <translation>{sent} di {total}</translation>
    </message>
    <message id="extractingAudio">
        <source>Extracting &amp; preparing audio and its components</source>
        <translation>Estrazione e preparazione dell'audio in corso</translation>
    </message>
    <message id="recBadge">
        <source>REC</source>
        <translation>REC</translation>
    </message>
    <message id="paused">
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message id="ready">
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message id="recordingTapStopToSave">
        <source>Recording… tap stop to save</source>
        <translation>Registrazione… fai clic su stop per salvare</translation>
    </message>
    <message id="pausedResumeOrStopToSave">
        <source>Paused — resume or stop to save</source>
        <translation>In pausa — riprendi o fai clic su stop per salvare</translation>
    </message>
    <message id="uploadedStatus">
        <source>Uploaded</source>
        <translation>Caricata</translation>
    </message>
    <message id="pageNotFound">
        <source>Page Not Found</source>
        <translation>Pagina non trovata</translation>
    </message>
    <message id="noRouteFor">
        <source>No route for {route}</source>
        <translation>Nessuna pagina per {route}</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message id="speakerNumber">
        <source>Speaker {n}</source>
        <translation>Parlante {n}</translation>
    </message>
    <message id="sharedTranscriptMailSubject">
        <source>Parlonix - shared transcript</source>
        <translation>Parlonix - trascrizione condivisa</translation>
    </message>
    <message id="microphoneInputLevel">
        <source>Microphone input level</source>
        <translation>Livello di ingresso del microfono</translation>
    </message>
    <message id="percentLevel" numerus="yes">
        <source>%n percent</source>
        <translation>
            <numerusform>%n per cento</numerusform>
            <numerusform>%n per cento</numerusform>
        </translation>
    </message>
    <message id="folderFileCount" numerus="yes">
        <source>(%n files)</source>
        <translation>
            <numerusform>(%n file)</numerusform>
            <numerusform>(%n file)</numerusform>
        </translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>Fine</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message id="followPlayback">
        <source>Follow playback</source>
        <translation>Segui la riproduzione</translation>
    </message>
    <message id="unsavedChangesTitle">
        <source>Unsaved changes</source>
        <translation>Modifiche non salvate</translation>
    </message>
    <message id="unsavedChangesMessage">
        <source>This transcript has edits that are not saved. Save them before leaving?</source>
        <translation>Questa trascrizione ha modifiche non salvate. Salvarle prima di uscire?</translation>
    </message>
    <message id="translationTab">
        <source>Translation ({language})</source>
        <translation>Traduzione ({language})</translation>
    </message>
    <message id="couldNotOpenBrowser">
        <source>Could not open the browser to sign in.</source>
        <translation>Impossibile aprire il browser per accedere.</translation>
    </message>
    <message id="noAuthorizationCode">
        <source>No authorization code returned.</source>
        <translation>Nessun codice di autorizzazione ricevuto.</translation>
    </message>
    <message id="tokenExchangeFailed">
        <source>Token exchange failed ({status}).</source>
        <translation>Scambio del token non riuscito ({status}).</translation>
    </message>
    <message id="profileFailed">
        <source>Could not load your profile.</source>
        <translation>Impossibile caricare il tuo profilo.</translation>
    </message>
    <message id="sessionRefreshFailed">
        <source>Session refresh failed.</source>
        <translation>Rinnovo della sessione non riuscito.</translation>
    </message>
    <message id="signInAlreadyWaiting">
        <source>A sign-in is already waiting for the browser.</source>
        <translation>Un accesso è già in attesa del browser.</translation>
    </message>
    <message id="signInPageCloseTab">
        <source>You can close this tab and return to Parlonix.</source>
        <translation>Puoi chiudere questa scheda e tornare a Parlonix.</translation>
    </message>
    <message id="signInPageFailed">
        <source>Sign-in failed</source>
        <translation>Accesso non riuscito</translation>
    </message>
    <message id="signInPageSucceeded">
        <source>Signed in</source>
        <translation>Accesso effettuato</translation>
    </message>
    <message id="signInPageTryAgain">
        <source>Please return to Parlonix and try again.</source>
        <translation>Torna a Parlonix e riprova.</translation>
    </message>
    <message id="signInFailedWith">
        <source>Sign-in failed: {error}</source>
        <translation>Accesso non riuscito: {error}</translation>
    </message>
    <message id="signInListenFailed">
        <source>Could not wait for the browser's answer on port {port} ({error}).</source>
        <translation>Impossibile attendere la risposta del browser sulla porta {port} ({error}).</translation>
    </message>
    <message id="signInNoAccessToken">
        <source>The sign-in service did not send an access token.</source>
        <translation>Il servizio di accesso non ha inviato un token di accesso.</translation>
    </message>
    <message id="profileWithoutSubject">
        <source>The sign-in service sent a profile without a user ID.</source>
        <translation>Il servizio di accesso ha inviato un profilo senza ID utente.</translation>
    </message>
    <message id="cannotReadFile">
        <source>Cannot read {file}: {error}</source>
        <translation>Impossibile leggere {file}: {error}</translation>
    </message>
    <message id="uploadCancelled">
        <source>Upload cancelled.</source>
        <translation>Caricamento annullato.</translation>
    </message>
    <message id="transcriptNotFound">
        <source>Transcript not found.</source>
        <translation>Trascrizione non trovata.</translation>
    </message>
    <message id="noNameReturned">
        <source>No name returned.</source>
        <translation>Nessun nome ricevuto.</translation>
    </message>
    <message id="micPermissionDenied">
        <source>Microphone permission denied</source>
        <translation>Accesso al microfono negato</translation>
    </message>
    <message id="microphoneNotOpened">
        <source>The microphone could not be opened.</source>
        <translation>Impossibile aprire il microfono.</translation>
    </message>
    <message id="recordingKeptListUnreadable">
        <source>The recording {file} was kept on the disk, but the list of recordings cannot be loaded: {error}</source>
        <translation>La registrazione {file} è stata conservata sul disco, ma non è possibile caricare l'elenco delle registrazioni: {error}</translation>
    </message>
    <message id="recordingsIndexNotKeptAside">
        <source>The recordings index {file} cannot be read, and it cannot be kept aside as {aside}; it was left as it is.</source>
        <translation>Impossibile leggere l'indice delle registrazioni {file} e impossibile metterlo da parte come {aside}; è stato lasciato com'è.</translation>
    </message>
    <message id="cannotCreateFolder">
        <source>Cannot create the folder {folder}.</source>
        <translation>Impossibile creare la cartella {folder}.</translation>
    </message>
    <message id="cannotWriteRecordingsIndex">
        <source>Cannot write the recordings index {file}: {error}</source>
        <translation>Impossibile scrivere l'indice delle registrazioni {file}: {error}</translation>
    </message>
    <message id="cannotReadAudioFile">
        <source>Cannot read the audio file {file}: {error}</source>
        <translation>Impossibile leggere il file audio {file}: {error}</translation>
    </message>
    <message id="audioFileTooLargeForWav">
        <source>The audio file {file} is too large for a WAV file ({size} bytes; a WAV file holds less than 4 GiB of audio).</source>
        <translation>Il file audio {file} è troppo grande per un file WAV ({size} byte; un file WAV contiene meno di 4 GiB di audio).</translation>
    </message>
    <message id="cannotWriteWavFile">
        <source>Cannot write the WAV file {file}: {error}</source>
        <translation>Impossibile scrivere il file WAV {file}: {error}</translation>
    </message>
    <message id="audioFileEndedEarly">
        <source>it ended early</source>
        <translation>è terminato prima del previsto</translation>
    </message>
    <message id="cannotWriteRecording">
        <source>Cannot write the recording {file}: {error}</source>
        <translation>Impossibile scrivere la registrazione {file}: {error}</translation>
    </message>
    <message id="recordingReachedWavLimit">
        <source>The recording reached the largest size a WAV file can hold.</source>
        <translation>La registrazione ha raggiunto la dimensione massima di un file WAV.</translation>
    </message>
    <message id="backupSourceMissing">
        <source>The file to back up does not exist: {file}</source>
        <translation>Il file di cui eseguire il backup non esiste: {file}</translation>
    </message>
    <message id="backupFolderIsFile">
        <source>The backup folder is a file, not a folder: {folder}</source>
        <translation>La cartella di backup è un file, non una cartella: {folder}</translation>
    </message>
    <message id="backupFolderNotCreated">
        <source>The backup folder could not be created: {folder}</source>
        <translation>Impossibile creare la cartella di backup: {folder}</translation>
    </message>
    <message id="backupTargetIsFolder">
        <source>A folder is in the way of the backup copy: {file}</source>
        <translation>Una cartella impedisce di creare la copia di backup: {file}</translation>
    </message>
    <message id="backupSourceUnreadable">
        <source>The file to back up cannot be read: {file} ({error})</source>
        <translation>Impossibile leggere il file di cui eseguire il backup: {file} ({error})</translation>
    </message>
    <message id="backupFolderNotWritable">
        <source>The backup folder is not writable: {folder} ({error})</source>
        <translation>Impossibile scrivere nella cartella di backup: {folder} ({error})</translation>
    </message>
    <message id="backupReadFailed">
        <source>Reading {file} failed: {error}</source>
        <translation>Lettura di {file} non riuscita: {error}</translation>
    </message>
    <message id="backupWriteFailed">
        <source>Writing the backup copy {file} failed: {error}</source>
        <translation>Scrittura della copia di backup {file} non riuscita: {error}</translation>
    </message>
    <message id="exportTooLargeForZip">
        <source>The export is too large for a ZIP package.</source>
        <translation>L'esportazione è troppo grande per un pacchetto ZIP.</translation>
    </message>
    <message id="unknownExportFormat">
        <source>Unknown format: {format}</source>
        <translation>Formato sconosciuto: {format}</translation>
    </message>
    <message id="untitled">
        <source>Untitled</source>
        <translation>Senza titolo</translation>
    </message>
    <message id="folderDefaultName">
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message id="tagDefaultName">
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message id="recordingFallbackName">
        <source>Recording</source>
        <translation>Registrazione</translation>
    </message>
    <message id="recordingDefaultName">
        <source>Recording {date}</source>
        <translation>Registrazione {date}</translation>
    </message>
    <message id="aiButton">
        <source>AI</source>
        <translation>AI</translation>
    </message>
    <message id="liveSession">
        <source>Live session</source>
        <translation>Sessione dal vivo</translation>
    </message>
    <message id="transcriptMailSubject">
        <source>Transcript from Parlonix</source>
        <translation>Trascrizione da Parlonix</translation>
    </message>
    <message id="replaceWith">
        <source>Replace with</source>
        <translation>Sostituisci con</translation>
    </message>
    <message id="matchCase">
        <source>Case</source>
        <translation>Maiuscole</translation>
    </message>
    <message id="previousMatch">
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message id="nextMatch">
        <source>Next</source>
        <translation>Successivo</translation>
    </message>
    <message id="replace">
        <source>Replace</source>
        <translation>Sostituisci</translation>
    </message>
    <message id="replaceAll">
        <source>Replace all</source>
        <translation>Sostituisci tutto</translation>
    </message>
    <message id="gptTokens">
        <source>GPT tokens</source>
        <translation>Token GPT</translation>
    </message>
    <message id="manageMembersLink">
        <source>Manage members →</source>
        <translation>Gestisci membri →</translation>
    </message>
    <message id="ownerYou">
        <source>You</source>
        <translation>Tu</translation>
    </message>
    <message id="percentUsed">
        <source>{percent}% used</source>
        <translation>{percent}% utilizzato</translation>
    </message>
    <message id="orgMemberCount" numerus="yes">
        <source>%n member(s)</source>
        <translation>
            <numerusform>%n membro</numerusform>
            <numerusform>%n membri</numerusform>
        </translation>
    </message>
    <message id="checkingForUpdates">
        <source>Checking for updates…</source>
        <translation>Ricerca di aggiornamenti…</translation>
    </message>
    <message id="youAreUpToDate">
        <source>You're up to date!</source>
        <translation>Hai già la versione più recente!</translation>
    </message>
    <message id="upToDateDetail">
        <source>Parlonix %1 is the newest version available.</source>
        <translation>Parlonix %1 è la versione più recente disponibile.</translation>
    </message>
    <message id="newVersionAvailable">
        <source>A new version of Parlonix is available!</source>
        <translation>È disponibile una nuova versione di Parlonix!</translation>
    </message>
    <message id="newVersionAvailableDetail">
        <source>Parlonix %1 is now available — you have %2.</source>
        <translation>Parlonix %1 è ora disponibile: tu hai la %2.</translation>
    </message>
    <message id="updateCheckFailed">
        <source>Update check failed</source>
        <translation>Controllo degli aggiornamenti non riuscito</translation>
    </message>
    <message id="updateFeedNotSet">
        <source>This build names no valid update address.</source>
        <translation>Questa versione non indica un indirizzo di aggiornamento valido.</translation>
    </message>
    <message id="updateFeedUnreachable">
        <source>The update server could not be reached (%1).</source>
        <translation>Impossibile raggiungere il server degli aggiornamenti (%1).</translation>
    </message>
    <message id="updateFeedMalformed">
        <source>The update information could not be read (%1).</source>
        <translation>Impossibile leggere le informazioni sugli aggiornamenti (%1).</translation>
    </message>
    <message id="releasedOn">
        <source>Released %1</source>
        <translation>Pubblicata il %1</translation>
    </message>
    <message id="releaseNotes">
        <source>Release notes</source>
        <translation>Note di rilascio</translation>
    </message>
    <message id="downloadUpdate">
        <source>Download update</source>
        <translation>Scarica l'aggiornamento</translation>
    </message>
    <message id="softwareUpdate">
        <source>Software Update</source>
        <translation>Aggiornamento software</translation>
    </message>
    <message id="usedOfMaxMinutes">
        <source>%1 / %2 min</source>
        <translation>%1 / %2 min</translation>
    </message>
    <message id="minutesUsedThisMonth">
        <source>%1 of %2 minutes used this month</source>
        <translation>Minuti usati questo mese: %1 su %2</translation>
    </message>
    <message id="loadingEllipsis">
        <source>Loading…</source>
        <translation>Caricamento…</translation>
    </message>
    <message id="removeWord">
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message id="liveAudioCantBeSaved">
        <source>Live audio can't be saved: {error}</source>
        <translation>Impossibile salvare l'audio dal vivo: {error}</translation>
    </message>
    <message id="liveAudioKeptAt">
        <source>The live recording could not be saved. Its audio is kept in {file} and becomes a recording at the next start.</source>
        <translation>Impossibile salvare la registrazione dal vivo. Il suo audio è conservato in {file} e diventerà una registrazione al prossimo avvio.</translation>
    </message>
    <message id="liveAudioRecovered">
        <source>The audio of an unfinished live session was saved as the recording {name}.</source>
        <translation>L'audio di una sessione dal vivo non conclusa è stato salvato come registrazione {name}.</translation>
    </message>
    <message id="liveTranscriptionFailed">
        <source>Live transcription failed.</source>
        <translation>La trascrizione dal vivo non è riuscita.</translation>
    </message>
    <message id="microphoneStreamFailed">
        <source>Microphone stream failed.</source>
        <translation>Il flusso del microfono si è interrotto.</translation>
    </message>
    <message id="liveConnectionLost">
        <source>Live transcription connection lost.</source>
        <translation>Connessione alla trascrizione dal vivo persa.</translation>
    </message>
    <message id="liveConnectionLostBecause">
        <source>Live transcription connection lost. {error}</source>
        <translation>Connessione alla trascrizione dal vivo persa. {error}</translation>
    </message>
    <message id="liveDisconnected">
        <source>Live transcription disconnected.</source>
        <translation>Trascrizione dal vivo disconnessa.</translation>
    </message>
    <message id="translationWindows" numerus="yes">
        <source>%n window(s)</source>
        <translation>
            <numerusform>%n finestra</numerusform>
            <numerusform>%n finestre</numerusform>
        </translation>
    </message>
    <message id="translationUsage" numerus="yes">
        <source>≈%n× usage</source>
        <translation>
            <numerusform>≈%n× utilizzo</numerusform>
            <numerusform>≈%n× utilizzo</numerusform>
        </translation>
    </message>
    <message id="micBusyRecordingForLive">
        <source>Recording is in progress. Stop it before starting live transcription.</source>
        <translation>È in corso una registrazione. Interrompila prima di avviare la trascrizione dal vivo.</translation>
    </message>
    <message id="micBusyLiveForRecording">
        <source>Live transcription is running. Stop it before starting a recording.</source>
        <translation>La trascrizione dal vivo è in corso. Interrompila prima di avviare una registrazione.</translation>
    </message>
    <message id="recordingStoppedDiskFull">
        <source>The disk is full: the recording was stopped and saved up to {time}.</source>
        <translation>Il disco è pieno: la registrazione è stata interrotta e salvata fino a {time}.</translation>
    </message>
    <message id="recordingStoppedWriteFailed">
        <source>The recording could not be written ({error}): it was stopped and saved up to {time}.</source>
        <translation>Non è stato possibile scrivere la registrazione ({error}): è stata interrotta e salvata fino a {time}.</translation>
    </message>
    <message id="liveConnectTimedOut">
        <source>Could not connect to live transcription: the service did not answer within {seconds} seconds.</source>
        <translation>Impossibile connettersi alla trascrizione dal vivo: il servizio non ha risposto entro {seconds} secondi.</translation>
    </message>
    <message id="liveAudioStoppedDiskFull">
        <source>The disk is full: the audio of this live session is no longer saved (it is saved up to {time}). The transcription goes on.</source>
        <translation>Il disco è pieno: l'audio di questa sessione dal vivo non viene più salvato (è salvato fino a {time}). La trascrizione continua.</translation>
    </message>
    <message id="liveAudioStoppedWriteFailed">
        <source>The audio of this live session can no longer be saved ({error}); it is saved up to {time}. The transcription goes on.</source>
        <translation>Non è più possibile salvare l'audio di questa sessione dal vivo ({error}); è salvato fino a {time}. La trascrizione continua.</translation>
    </message>
    <message id="microphoneCouldNotBeOpenedBecause">
        <source>The microphone could not be opened: {error}</source>
        <translation>Impossibile aprire il microfono: {error}</translation>
    </message>
    <message id="noMicrophoneAvailable">
        <source>no microphone is available</source>
        <translation>nessun microfono disponibile</translation>
    </message>
    <message id="microphoneRefusedByAudioSystem">
        <source>the audio system could not open it (error {code})</source>
        <translation>il sistema audio non è riuscito ad aprirlo (errore {code})</translation>
    </message>
    <message id="replaceUnkeptTranscript">
        <source>The previous transcript is kept nowhere else and was not copied. Start a new one and lose it?</source>
        <translation>La trascrizione precedente non è salvata altrove e non è stata copiata. Vuoi avviarne una nuova e perderla?</translation>
    </message>
    <message id="startNewTranscript">
        <source>Start new</source>
        <translation>Avvia nuova</translation>
    </message>
    <message id="activityRecording">
        <source>A recording is in progress.</source>
        <translation>È in corso una registrazione.</translation>
    </message>
    <message id="activityLive">
        <source>Live transcription is running.</source>
        <translation>La trascrizione dal vivo è in corso.</translation>
    </message>
    <message id="quitWhileActiveTitle">
        <source>Quit Parlonix?</source>
        <translation>Vuoi chiudere Parlonix?</translation>
    </message>
    <message id="stopAndSave">
        <source>Stop and save</source>
        <translation>Interrompi e salva</translation>
    </message>
    <message id="keepRunning">
        <source>Keep running</source>
        <translation>Continua</translation>
    </message>
    <message id="quitWhileActiveBody">
        <source>{activity} Stop it and save it on this device before quitting?</source>
        <translation>{activity} Vuoi interromperla e salvarla su questo dispositivo prima di uscire?</translation>
    </message>
    <message id="signOutWhileActiveBody">
        <source>{activity} Signing out stops it and saves it on this device.</source>
        <translation>{activity} Uscendo dall'account verrà interrotta e salvata su questo dispositivo.</translation>
    </message>
    <message id="stopAndSignOut">
        <source>Stop and sign out</source>
        <translation>Interrompi ed esci</translation>
    </message>
</context>
</TS>
