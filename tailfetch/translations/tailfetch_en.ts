<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>tailfetch::AboutWindow</name>
    <message>
        <source>Sobre</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Complete arquivos incompletos</source>
        <translation>Complete incomplete files</translation>
    </message>
    <message>
        <source>Por:</source>
        <translation>By:</translation>
    </message>
    <message>
        <source>Tavrin, com a ajuda de quem testou as versões anteriores</source>
        <translation>Tavrin, with the help of those who tested the earlier versions</translation>
    </message>
    <message>
        <source>Linguagem:</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>C++ com Qt 6</source>
        <translation>C++ with Qt 6</translation>
    </message>
    <message>
        <source>Linhas:</source>
        <translation>Lines:</translation>
    </message>
    <message>
        <source>Agradecimentos:</source>
        <translation>Thanks:</translation>
    </message>
    <message>
        <source>A todos que enviaram arquivos incompletos para teste</source>
        <translation>To everyone who sent incomplete files for testing</translation>
    </message>
</context>
<context>
    <name>tailfetch::CompletionJob</name>
    <message>
        <source>Nenhum arquivo foi alterado.</source>
        <translation>No file was changed.</translation>
    </message>
    <message>
        <source>O arquivo no servidor mudou</source>
        <translation>The file on the server changed</translation>
    </message>
    <message>
        <source>O arquivo no servidor não é o mesmo de onde veio este download: os bytes não seriam a continuação do arquivo.</source>
        <translation>The file on the server is not the one this download came from: its bytes would not continue the file.</translation>
    </message>
    <message>
        <source>O endereço %1 não é um endereço http:// ou https:// válido.</source>
        <translation>The address %1 is not a valid http:// or https:// address.</translation>
    </message>
    <message>
        <source>O endereço traz um login, que só é enviado por https://.</source>
        <translation>The address holds a login, which is only sent over https://.</translation>
    </message>
    <message>
        <source> digitado</source>
        <translation> typed</translation>
    </message>
    <message>
        <source>Não é possível gravar em %1 (%2).</source>
        <translation>Cannot write to %1 (%2).</translation>
    </message>
    <message>
        <source>Não é possível gravar em %1 (é uma pasta).</source>
        <translation>Cannot write to %1 (it is a folder).</translation>
    </message>
    <message>
        <source>Conectando...</source>
        <translation>Connecting...</translation>
    </message>
    <message>
        <source>Conectando... (tentativa %1 de %2)</source>
        <translation>Connecting... (attempt %1 of %2)</translation>
    </message>
    <message>
        <source>Conexão encerrada antes do fim</source>
        <translation>Connection closed before the end</translation>
    </message>
    <message>
        <source>A conexão terminou com %1 de %2 bytes recebidos.</source>
        <translation>The connection ended with %1 of %2 bytes received.</translation>
    </message>
    <message>
        <source>O servidor encerrou a conexão antes de responder.</source>
        <translation>The server closed the connection before answering.</translation>
    </message>
    <message>
        <source>Resposta em codificação desconhecida</source>
        <translation>Reply in an unknown encoding</translation>
    </message>
    <message>
        <source>Resposta inválida do servidor</source>
        <translation>Invalid reply from the server</translation>
    </message>
    <message>
        <source>A resposta do servidor não segue o protocolo HTTP.</source>
        <translation>The server&apos;s reply does not follow the HTTP protocol.</translation>
    </message>
    <message>
        <source>%1 (proxy)</source>
        <translation>%1 (proxy)</translation>
    </message>
    <message>
        <source>Host não encontrado</source>
        <translation>Host not found</translation>
    </message>
    <message>
        <source>O host %1 não foi encontrado.</source>
        <translation>The host %1 was not found.</translation>
    </message>
    <message>
        <source>Conexão recusada</source>
        <translation>Connection refused</translation>
    </message>
    <message>
        <source>O host %1 recusou a conexão.</source>
        <translation>The host %1 refused the connection.</translation>
    </message>
    <message>
        <source>Certificado não aceito</source>
        <translation>Certificate not accepted</translation>
    </message>
    <message>
        <source>A conexão segura com %1 foi recusada: %2. Nada foi enviado.</source>
        <translation>The secure connection to %1 was refused: %2. Nothing was sent.</translation>
    </message>
    <message>
        <source>Erro de conexão</source>
        <translation>Connection error</translation>
    </message>
    <message>
        <source>A conexão com %1 falhou: %2.</source>
        <translation>The connection to %1 failed: %2.</translation>
    </message>
    <message>
        <source>Erro no proxy</source>
        <translation>Proxy error</translation>
    </message>
    <message>
        <source>O proxy não deu acesso a %1: %2.</source>
        <translation>The proxy gave no access to %1: %2.</translation>
    </message>
    <message>
        <source>Sem resposta do servidor</source>
        <translation>No reply from the server</translation>
    </message>
    <message>
        <source>O servidor ficou %1 segundos sem responder.</source>
        <translation>The server did not answer for %1 seconds.</translation>
    </message>
    <message>
        <source>Cabeçalho...</source>
        <translation>Header...</translation>
    </message>
    <message>
        <source>O servidor pede login</source>
        <translation>The server asks for a login</translation>
    </message>
    <message>
        <source>Erro do servidor: </source>
        <translation>Server error: </translation>
    </message>
    <message>
        <source>O servidor respondeu %1 ao pedido do tamanho do arquivo.</source>
        <translation>The server answered %1 to the request for the file&apos;s size.</translation>
    </message>
    <message>
        <source>Tamanho do arquivo desconhecido</source>
        <translation>File size unknown</translation>
    </message>
    <message>
        <source>Nada a baixar</source>
        <translation>Nothing to download</translation>
    </message>
    <message>
        <source>O arquivo no servidor tem %1 bytes; não há nada a partir do byte %2.</source>
        <translation>The file on the server has %1 bytes; there is nothing from byte %2 on.</translation>
    </message>
    <message>
        <source>Espaço insuficiente</source>
        <translation>Not enough space</translation>
    </message>
    <message>
        <source>Faltam %1 bytes, mas só há %2 bytes livres no disco de %3.</source>
        <translation>%1 bytes are missing, but the disk of %3 has only %2 bytes free.</translation>
    </message>
    <message>
        <source>Falha ao gravar</source>
        <translation>Write failed</translation>
    </message>
    <message>
        <source>Intervalo diferente do pedido</source>
        <translation>Range differs from the one asked for</translation>
    </message>
    <message>
        <source>O servidor enviou outro trecho do arquivo que o pedido.</source>
        <translation>The server sent another part of the file than the one asked for.</translation>
    </message>
    <message>
        <source>O servidor respondeu %1 ao pedido dos bytes que faltam.</source>
        <translation>The server answered %1 to the request for the missing bytes.</translation>
    </message>
    <message>
        <source> de </source>
        <translation> from </translation>
    </message>
    <message>
        <source>Conferindo %1 bytes - o servidor envia o arquivo inteiro</source>
        <translation>Comparing %1 bytes - the server sends the whole file</translation>
    </message>
    <message>
        <source>Baixando arquivo - </source>
        <translation>Downloading file - </translation>
    </message>
    <message>
        <source> bytes</source>
        <translation> bytes</translation>
    </message>
    <message>
        <source>Falha ao ler</source>
        <translation>Read failed</translation>
    </message>
    <message>
        <source>Não foi possível ler %1 (%2).</source>
        <translation>Could not read %1 (%2).</translation>
    </message>
    <message>
        <source> O primeiro byte diferente está no deslocamento %1 (byte %2).</source>
        <translation> The first differing byte is at offset %1 (byte %2).</translation>
    </message>
    <message>
        <source>O servidor enviou bytes a mais</source>
        <translation>The server sent extra bytes</translation>
    </message>
    <message>
        <source>O servidor enviou mais que os %1 bytes do arquivo.</source>
        <translation>The server sent more than the file&apos;s %1 bytes.</translation>
    </message>
    <message>
        <source>Não foi possível gravar em %1 (%2).</source>
        <translation>Could not write to %1 (%2).</translation>
    </message>
    <message>
        <source>O servidor terminou a resposta com %1 de %2 bytes.</source>
        <translation>The server ended the reply with %1 of %2 bytes.</translation>
    </message>
    <message>
        <source>Redirecionamento inválido</source>
        <translation>Invalid redirect</translation>
    </message>
    <message>
        <source>Redirecionamento para http recusado</source>
        <translation>Redirect to http refused</translation>
    </message>
    <message>
        <source>Redirecionamentos demais</source>
        <translation>Too many redirects</translation>
    </message>
    <message>
        <source>O servidor redirecionou mais de %1 vezes.</source>
        <translation>The server redirected more than %1 times.</translation>
    </message>
    <message>
        <source>%1; nova tentativa em %2 s</source>
        <translation>%1; retrying in %2 s</translation>
    </message>
    <message>
        <source>Não foi possível dar o nome %1 ao arquivo baixado (%2); ele ficou em %3.</source>
        <translation>Could not give the downloaded file the name %1 (%2); it stays at %3.</translation>
    </message>
    <message>
        <source> do cabeçalho do servidor</source>
        <translation> from the server&apos;s header</translation>
    </message>
    <message>
        <source>Procurando a soma do arquivo...</source>
        <translation>Looking for the file&apos;s checksum...</translation>
    </message>
    <message>
        <source>Verificando %1...</source>
        <translation>Verifying %1...</translation>
    </message>
    <message>
        <source>Falha ao verificar</source>
        <translation>Verification failed</translation>
    </message>
    <message>
        <source>Não foi possível ler %1 para verificá-lo (%2).</source>
        <translation>Could not read %1 to verify it (%2).</translation>
    </message>
    <message>
        <source>O arquivo não confere com o %1</source>
        <translation>The file does not match the %1</translation>
    </message>
    <message>
        <source>O %1 do arquivo é %2, mas o %3 é %4: o arquivo não é o do servidor. Ele foi mantido em %5.</source>
        <translation>The file&apos;s %1 is %2, but the %3 is %4: the file is not the server&apos;s. It was kept at %5.</translation>
    </message>
    <message>
        <source>Download terminado e unido</source>
        <translation>Download finished and joined</translation>
    </message>
    <message>
        <source>Download terminado</source>
        <translation>Download finished</translation>
    </message>
    <message>
        <source> - verificado (%1)</source>
        <translation> - verified (%1)</translation>
    </message>
    <message>
        <source>%1 já existia; o arquivo novo foi gravado como %2.</source>
        <translation>%1 already existed; the new file was saved as %2.</translation>
    </message>
    <message>
        <source>Os %1 bytes recebidos foram mantidos em %2.</source>
        <translation>The %1 bytes received were kept in %2.</translation>
    </message>
    <message>
        <source>A soma %1 não é um MD5, SHA-1 ou SHA-256 em hexadecimal (32, 40 ou 64 dígitos).</source>
        <translation>The checksum %1 is not an MD5, SHA-1 or SHA-256 in hexadecimal (32, 40 or 64 digits).</translation>
    </message>
    <message>
        <source>O servidor enviou a resposta com Transfer-Encoding %1, que não é entendida.</source>
        <translation>The server sent the reply with Transfer-Encoding %1, which is not understood.</translation>
    </message>
    <message>
        <source>O servidor pede um login (usuário e senha) para este arquivo; escreva-o no endereço como https://usuário:senha@host/...</source>
        <translation>The server asks for a login (user name and password) for this file; write it into the address as https://user:password@host/...</translation>
    </message>
    <message>
        <source>O servidor não informou um tamanho válido para o arquivo (Content-Length).</source>
        <translation>The server gave no valid size for the file (Content-Length).</translation>
    </message>
    <message>
        <source>O servidor pede um login (usuário e senha) para este arquivo.</source>
        <translation>The server asks for a login (user name and password) for this file.</translation>
    </message>
    <message>
        <source>O servidor redirecionou para %1, que não é um endereço http:// ou https://.</source>
        <translation>The server redirected to %1, which is not an http:// or https:// address.</translation>
    </message>
    <message>
        <source>O servidor redirecionou de https:// para %1, sem criptografia; o download parou.</source>
        <translation>The server redirected from https:// to %1, without encryption; the download stopped.</translation>
    </message>
</context>
<context>
    <name>tailfetch::MainWindow</name>
    <message>
        <source>Preencha todos os campos requeridos e verifique se foi tudo digitado corretamente.</source>
        <translation>Fill in all the required fields and check that everything was typed correctly.</translation>
    </message>
    <message>
        <source>Nenhum arquivo foi alterado.</source>
        <translation>No file was changed.</translation>
    </message>
    <message>
        <source>Caminho para arquivo na internet</source>
        <translation>Path to the file on the internet</translation>
    </message>
    <message>
        <source>Informações do host</source>
        <translation>Host information</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>Nenhum arquivo selecionado</source>
        <translation>No file selected</translation>
    </message>
    <message>
        <source>Tipo:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>- - -</source>
        <translation>- - -</translation>
    </message>
    <message>
        <source>Byte Inicial e Download</source>
        <translation>Starting Byte and Download</translation>
    </message>
    <message>
        <source>Determinar byte</source>
        <translation>Set byte</translation>
    </message>
    <message>
        <source>Iniciar no byte:</source>
        <translation>Start at byte:</translation>
    </message>
    <message>
        <source>Adquirir a partir de arquivo</source>
        <translation>Take from a file</translation>
    </message>
    <message>
        <source>Arquivo:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Gerar novo arquivo</source>
        <translation>Make a new file</translation>
    </message>
    <message>
        <source>Destino:</source>
        <translation>Target:</translation>
    </message>
    <message>
        <source>Soma:</source>
        <translation>Sum:</translation>
    </message>
    <message>
        <source>Informações</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Estado:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Aguardando...</source>
        <translation>Waiting...</translation>
    </message>
    <message>
        <source>Bytes Recebidos:</source>
        <translation>Bytes Received:</translation>
    </message>
    <message>
        <source>Nenhum download iniciado</source>
        <translation>No download started</translation>
    </message>
    <message>
        <source>Velocidade:</source>
        <translation>Speed:</translation>
    </message>
    <message>
        <source>Parado</source>
        <translation>Stopped</translation>
    </message>
    <message>
        <source>Progresso:</source>
        <translation>Progress:</translation>
    </message>
    <message>
        <source>Unir Arquivos &gt;</source>
        <translation>Join Files &gt;</translation>
    </message>
    <message>
        <source>Tray</source>
        <translation>Tray</translation>
    </message>
    <message>
        <source>Sobre...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>Parar</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Iniciar</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Arquivos</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>Arquivo Fonte:</source>
        <translation>Source File:</translation>
    </message>
    <message>
        <source>Restante:</source>
        <translation>Remainder:</translation>
    </message>
    <message>
        <source>Unir</source>
        <translation>Join</translation>
    </message>
    <message>
        <source>Tavrin - Complete arquivos Incompletos</source>
        <translation>Tavrin - Complete Incomplete files</translation>
    </message>
    <message>
        <source>Unir Arquivos &lt;</source>
        <translation>Join Files &lt;</translation>
    </message>
    <message>
        <source>Soma de verificação</source>
        <translation>Checksum</translation>
    </message>
    <message>
        <source>SHA-256, SHA-1 ou MD5 (vazio: a do servidor)</source>
        <translation>SHA-256, SHA-1 or MD5 (empty: the server&apos;s)</translation>
    </message>
    <message>
        <source>Progresso</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Procurar o arquivo incompleto</source>
        <translation>Browse for the incomplete file</translation>
    </message>
    <message>
        <source>Procurar o destino</source>
        <translation>Browse for the target</translation>
    </message>
    <message>
        <source>Procurar o arquivo fonte</source>
        <translation>Browse for the source file</translation>
    </message>
    <message>
        <source>Procurar o restante</source>
        <translation>Browse for the remainder</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>Popup</translation>
    </message>
    <message>
        <source>&amp;Restaurar</source>
        <translation>&amp;Restore</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Byte inicial fora do arquivo</source>
        <translation>Starting byte outside the file</translation>
    </message>
    <message>
        <source>O byte inicial deve ser 1 ou mais; foi digitado %1.
%2</source>
        <translation>The starting byte must be 1 or more; %1 was typed.
%2</translation>
    </message>
    <message>
        <source>O novo arquivo não pode ser o próprio arquivo incompleto.</source>
        <translation>The new file cannot be the incomplete file itself.</translation>
    </message>
    <message>
        <source>A soma %1 não é um MD5, SHA-1 ou SHA-256 em hexadecimal (32, 40 ou 64 dígitos).</source>
        <translation>The checksum %1 is not an MD5, SHA-1 or SHA-256 in hexadecimal (32, 40 or 64 digits).</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>O arquivo %1 (%2 bytes) já existe. Substituí-lo pelo arquivo baixado quando o download terminar?
Se o download não terminar, o que chegar vai para um nome novo ao lado dele.</source>
        <translation>The file %1 (%2 bytes) already exists. Replace it with the downloaded file when the download finishes?
If the download does not finish, what arrived goes to a new name beside it.</translation>
    </message>
    <message>
        <source>Conectando...</source>
        <translation>Connecting...</translation>
    </message>
    <message>
        <source>Download Cancelado</source>
        <translation>Download Cancelled</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source> - faltam %1</source>
        <translation> - %1 left</translation>
    </message>
    <message>
        <source>Verificando: %1%</source>
        <translation>Verifying: %1%</translation>
    </message>
    <message>
        <source>Download terminado</source>
        <translation>Download finished</translation>
    </message>
    <message>
        <source> bytes/seg</source>
        <translation> bytes/sec</translation>
    </message>
    <message>
        <source>Preencha todos os campos requeridos</source>
        <translation>Fill in all the required fields</translation>
    </message>
    <message>
        <source>Unindo arquivos...</source>
        <translation>Joining files...</translation>
    </message>
    <message>
        <source>Pronto</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Arquivos inexistentes</source>
        <translation>Files do not exist</translation>
    </message>
    <message>
        <source>&quot;Arquivo Fonte:&quot; e &quot;Restante:&quot; são o mesmo arquivo.</source>
        <translation>&quot;Source File:&quot; and &quot;Remainder:&quot; are the same file.</translation>
    </message>
    <message>
        <source>Não foi possível gravar em %1 (%2). O arquivo ficou como estava.</source>
        <translation>Could not write to %1 (%2). The file was left as it was.</translation>
    </message>
    <message>
        <source>O endereço traz usuário e senha. Por http:// eles seguem sem criptografia e podem ser lidos no caminho. Enviar assim mesmo?</source>
        <translation>The address holds a user name and password. Over http:// they travel unencrypted and can be read on the way. Send them anyway?</translation>
    </message>
    <message>
        <source>Você não pode desmarcar esta caixa com o Determinar Byte ativado</source>
        <translation>You cannot clear this box while Set byte is chosen</translation>
    </message>
    <message>
        <source>O primeiro byte de &quot;Restante:&quot; não é o último byte de &quot;Arquivo Fonte:&quot;: a parte não foi baixada a partir do fim deste arquivo (use &quot;Adquirir a partir de arquivo&quot;, ou o tamanho do arquivo em &quot;Iniciar no byte:&quot;). O arquivo ficou como estava.</source>
        <translation>The first byte of &quot;Remainder:&quot; is not the last byte of &quot;Source File:&quot;: the part was not downloaded from the end of that file (use &quot;Take from a file&quot;, or the file&apos;s size in &quot;Start at byte:&quot;). The file was left as it was.</translation>
    </message>
</context>
</TS>
