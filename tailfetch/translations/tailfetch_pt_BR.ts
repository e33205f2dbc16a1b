<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="pt_BR">
<context>
    <name>tailfetch::AboutWindow</name>
    <message>
        <source>Sobre</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Complete arquivos incompletos</source>
        <translation>Complete arquivos incompletos</translation>
    </message>
    <message>
        <source>Por:</source>
        <translation>Por:</translation>
    </message>
    <message>
        <source>Tavrin, com a ajuda de quem testou as versões anteriores</source>
        <translation>Tavrin, com a ajuda de quem testou as versões anteriores</translation>
    </message>
    <message>
        <source>Linguagem:</source>
        <translation>Linguagem:</translation>
    </message>
    <message>
        <source>C++ com Qt 6</source>
        <translation>C++ com Qt 6</translation>
    </message>
    <message>
        <source>Linhas:</source>
        <translation>Linhas:</translation>
    </message>
    <message>
        <source>Agradecimentos:</source>
        <translation>Agradecimentos:</translation>
    </message>
    <message>
        <source>A todos que enviaram arquivos incompletos para teste</source>
        <translation>A todos que enviaram arquivos incompletos para teste</translation>
    </message>
</context>
<context>
    <name>tailfetch::CompletionJob</name>
    <message>
        <source>Nenhum arquivo foi alterado.</source>
        <translation>Nenhum arquivo foi alterado.</translation>
    </message>
    <message>
        <source>O arquivo no servidor mudou</source>
        <translation>O arquivo no servidor mudou</translation>
    </message>
    <message>
        <source>O arquivo no servidor não é o mesmo de onde veio este download: os bytes não seriam a continuação do arquivo.</source>
        <translation>O arquivo no servidor não é o mesmo de onde veio este download: os bytes não seriam a continuação do arquivo.</translation>
    </message>
    <message>
        <source>O endereço %1 não é um endereço http:// ou https:// válido.</source>
        <translation>O endereço %1 não é um endereço http:// ou https:// válido.</translation>
    </message>
    <message>
        <source>O endereço traz um login, que só é enviado por https://.</source>
        <translation>O endereço traz um login, que só é enviado por https://.</translation>
    </message>
    <message>
        <source> digitado</source>
        <translation> digitado</translation>
    </message>
    <message>
        <source>Não é possível gravar em %1 (%2).</source>
        <translation>Não é possível gravar em %1 (%2).</translation>
    </message>
    <message>
        <source>Não é possível gravar em %1 (é uma pasta).</source>
        <translation>Não é possível gravar em %1 (é uma pasta).</translation>
    </message>
    <message>
        <source>Conectando...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>Conectando... (tentativa %1 de %2)</source>
        <translation>Conectando... (tentativa %1 de %2)</translation>
    </message>
    <message>
        <source>Conexão encerrada antes do fim</source>
        <translation>Conexão encerrada antes do fim</translation>
    </message>
    <message>
        <source>A conexão terminou com %1 de %2 bytes recebidos.</source>
        <translation>A conexão terminou com %1 de %2 bytes recebidos.</translation>
    </message>
    <message>
        <source>O servidor encerrou a conexão antes de responder.</source>
        <translation>O servidor encerrou a conexão antes de responder.</translation>
    </message>
    <message>
        <source>Resposta em codificação desconhecida</source>
        <translation>Resposta em codificação desconhecida</translation>
    </message>
    <message>
        <source>Resposta inválida do servidor</source>
        <translation>Resposta inválida do servidor</translation>
    </message>
    <message>
        <source>A resposta do servidor não segue o protocolo HTTP.</source>
        <translation>A resposta do servidor não segue o protocolo HTTP.</translation>
    </message>
    <message>
        <source>%1 (proxy)</source>
        <translation>%1 (proxy)</translation>
    </message>
    <message>
        <source>Host não encontrado</source>
        <translation>Host não encontrado</translation>
    </message>
    <message>
        <source>O host %1 não foi encontrado.</source>
        <translation>O host %1 não foi encontrado.</translation>
    </message>
    <message>
        <source>Conexão recusada</source>
        <translation>Conexão recusada</translation>
    </message>
    <message>
        <source>O host %1 recusou a conexão.</source>
        <translation>O host %1 recusou a conexão.</translation>
    </message>
    <message>
        <source>Certificado não aceito</source>
        <translation>Certificado não aceito</translation>
    </message>
    <message>
        <source>A conexão segura com %1 foi recusada: %2. Nada foi enviado.</source>
        <translation>A conexão segura com %1 foi recusada: %2. Nada foi enviado.</translation>
    </message>
    <message>
        <source>Erro de conexão</source>
        <translation>Erro de conexão</translation>
    </message>
    <message>
        <source>A conexão com %1 falhou: %2.</source>
        <translation>A conexão com %1 falhou: %2.</translation>
    </message>
    <message>
        <source>Erro no proxy</source>
        <translation>Erro no proxy</translation>
    </message>
    <message>
        <source>O proxy não deu acesso a %1: %2.</source>
        <translation>O proxy não deu acesso a %1: %2.</translation>
    </message>
    <message>
        <source>Sem resposta do servidor</source>
        <translation>Sem resposta do servidor</translation>
    </message>
    <message>
        <source>O servidor ficou %1 segundos sem responder.</source>
        <translation>O servidor ficou %1 segundos sem responder.</translation>
    </message>
    <message>
        <source>Cabeçalho...</source>
        <translation>Cabeçalho...</translation>
    </message>
    <message>
        <source>O servidor pede login</source>
        <translation>O servidor pede login</translation>
    </message>
    <message>
        <source>Erro do servidor: </source>
        <translation>Erro do servidor: </translation>
    </message>
    <message>
        <source>O servidor respondeu %1 ao pedido do tamanho do arquivo.</source>
        <translation>O servidor respondeu %1 ao pedido do tamanho do arquivo.</translation>
    </message>
    <message>
        <source>Tamanho do arquivo desconhecido</source>
        <translation>Tamanho do arquivo desconhecido</translation>
    </message>
    <message>
        <source>Nada a baixar</source>
        <translation>Nada a baixar</translation>
    </message>
    <message>
        <source>O arquivo no servidor tem %1 bytes; não há nada a partir do byte %2.</source>
        <translation>O arquivo no servidor tem %1 bytes; não há nada a partir do byte %2.</translation>
    </message>
    <message>
        <source>Espaço insuficiente</source>
        <translation>Espaço insuficiente</translation>
    </message>
    <message>
        <source>Faltam %1 bytes, mas só há %2 bytes livres no disco de %3.</source>
        <translation>Faltam %1 bytes, mas só há %2 bytes livres no disco de %3.</translation>
    </message>
    <message>
        <source>Falha ao gravar</source>
        <translation>Falha ao gravar</translation>
    </message>
    <message>
        <source>Intervalo diferente do pedido</source>
        <translation>Intervalo diferente do pedido</translation>
    </message>
    <message>
        <source>O servidor enviou outro trecho do arquivo que o pedido.</source>
        <translation>O servidor enviou outro trecho do arquivo que o pedido.</translation>
    </message>
    <message>
        <source>O servidor respondeu %1 ao pedido dos bytes que faltam.</source>
        <translation>O servidor respondeu %1 ao pedido dos bytes que faltam.</translation>
    </message>
    <message>
        <source> de </source>
        <translation> de </translation>
    </message>
    <message>
        <source>Conferindo %1 bytes - o servidor envia o arquivo inteiro</source>
        <translation>Conferindo %1 bytes - o servidor envia o arquivo inteiro</translation>
    </message>
    <message>
        <source>Baixando arquivo - </source>
        <translation>Baixando arquivo - </translation>
    </message>
    <message>
        <source> bytes</source>
        <translation> bytes</translation>
    </message>
    <message>
        <source>Falha ao ler</source>
        <translation>Falha ao ler</translation>
    </message>
    <message>
        <source>Não foi possível ler %1 (%2).</source>
        <translation>Não foi possível ler %1 (%2).</translation>
    </message>
    <message>
        <source> O primeiro byte diferente está no deslocamento %1 (byte %2).</source>
        <translation> O primeiro byte diferente está no deslocamento %1 (byte %2).</translation>
    </message>
    <message>
        <source>O servidor enviou bytes a mais</source>
        <translation>O servidor enviou bytes a mais</translation>
    </message>
    <message>
        <source>O servidor enviou mais que os %1 bytes do arquivo.</source>
        <translation>O servidor enviou mais que os %1 bytes do arquivo.</translation>
    </message>
    <message>
        <source>Não foi possível gravar em %1 (%2).</source>
        <translation>Não foi possível gravar em %1 (%2).</translation>
    </message>
    <message>
        <source>O servidor terminou a resposta com %1 de %2 bytes.</source>
        <translation>O servidor terminou a resposta com %1 de %2 bytes.</translation>
    </message>
    <message>
        <source>Redirecionamento inválido</source>
        <translation>Redirecionamento inválido</translation>
    </message>
    <message>
        <source>Redirecionamento para http recusado</source>
        <translation>Redirecionamento para http recusado</translation>
    </message>
    <message>
        <source>Redirecionamentos demais</source>
        <translation>Redirecionamentos demais</translation>
    </message>
    <message>
        <source>O servidor redirecionou mais de %1 vezes.</source>
        <translation>O servidor redirecionou mais de %1 vezes.</translation>
    </message>
    <message>
        <source>%1; nova tentativa em %2 s</source>
        <translation>%1; nova tentativa em %2 s</translation>
    </message>
    <message>
        <source>Não foi possível dar o nome %1 ao arquivo baixado (%2); ele ficou em %3.</source>
        <translation>Não foi possível dar o nome %1 ao arquivo baixado (%2); ele ficou em %3.</translation>
    </message>
    <message>
        <source> do cabeçalho do servidor</source>
        <translation> do cabeçalho do servidor</translation>
    </message>
    <message>
        <source>Procurando a soma do arquivo...</source>
        <translation>Procurando a soma do arquivo...</translation>
    </message>
    <message>
        <source>Verificando %1...</source>
        <translation>Verificando %1...</translation>
    </message>
    <message>
        <source>Falha ao verificar</source>
        <translation>Falha ao verificar</translation>
    </message>
    <message>
        <source>Não foi possível ler %1 para verificá-lo (%2).</source>
        <translation>Não foi possível ler %1 para verificá-lo (%2).</translation>
    </message>
    <message>
        <source>O arquivo não confere com o %1</source>
        <translation>O arquivo não confere com o %1</translation>
    </message>
    <message>
        <source>O %1 do arquivo é %2, mas o %3 é %4: o arquivo não é o do servidor. Ele foi mantido em %5.</source>
        <translation>O %1 do arquivo é %2, mas o %3 é %4: o arquivo não é o do servidor. Ele foi mantido em %5.</translation>
    </message>
    <message>
        <source>Download terminado e unido</source>
        <translation>Download terminado e unido</translation>
    </message>
    <message>
        <source>Download terminado</source>
        <translation>Download terminado</translation>
    </message>
    <message>
        <source> - verificado (%1)</source>
        <translation> - verificado (%1)</translation>
    </message>
    <message>
        <source>%1 já existia; o arquivo novo foi gravado como %2.</source>
        <translation>%1 já existia; o arquivo novo foi gravado como %2.</translation>
    </message>
    <message>
        <source>Os %1 bytes recebidos foram mantidos em %2.</source>
        <translation>Os %1 bytes recebidos foram mantidos em %2.</translation>
    </message>
    <message>
        <source>A soma %1 não é um MD5, SHA-1 ou SHA-256 em hexadecimal (32, 40 ou 64 dígitos).</source>
        <translation>A soma %1 não é um MD5, SHA-1 ou SHA-256 em hexadecimal (32, 40 ou 64 dígitos).</translation>
    </message>
    <message>
        <source>O servidor enviou a resposta com Transfer-Encoding %1, que não é entendida.</source>
        <translation>O servidor enviou a resposta com Transfer-Encoding %1, que não é entendida.</translation>
    </message>
    <message>
        <source>O servidor pede um login (usuário e senha) para este arquivo; escreva-o no endereço como https://usuário:senha@host/...</source>
        <translation>O servidor pede um login (usuário e senha) para este arquivo; escreva-o no endereço como https://usuário:senha@host/...</translation>
    </message>
    <message>
        <source>O servidor não informou um tamanho válido para o arquivo (Content-Length).</source>
        <translation>O servidor não informou um tamanho válido para o arquivo (Content-Length).</translation>
    </message>
    <message>
        <source>O servidor pede um login (usuário e senha) para este arquivo.</source>
        <translation>O servidor pede um login (usuário e senha) para este arquivo.</translation>
    </message>
    <message>
        <source>O servidor redirecionou para %1, que não é um endereço http:// ou https://.</source>
        <translation>O servidor redirecionou para %1, que não é um endereço http:// ou https://.</translation>
    </message>
    <message>
        <source>O servidor redirecionou de https:// para %1, sem criptografia; o download parou.</source>
        <translation>O servidor redirecionou de https:// para %1, sem criptografia; o download parou.</translation>
    </message>
</context>
<context>
    <name>tailfetch::MainWindow</name>
    <message>
        <source>Preencha todos os campos requeridos e verifique se foi tudo digitado corretamente.</source>
        <translation>Preencha todos os campos requeridos e verifique se foi tudo digitado corretamente.</translation>
    </message>
    <message>
        <source>Nenhum arquivo foi alterado.</source>
        <translation>Nenhum arquivo foi alterado.</translation>
    </message>
    <message>
        <source>Caminho para arquivo na internet</source>
        <translation>Caminho para arquivo na internet</translation>
    </message>
    <message>
        <source>Informações do host</source>
        <translation>Informações do host</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>Nenhum arquivo selecionado</source>
        <translation>Nenhum arquivo selecionado</translation>
    </message>
    <message>
        <source>Tipo:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>- - -</source>
        <translation>- - -</translation>
    </message>
    <message>
        <source>Byte Inicial e Download</source>
        <translation>Byte Inicial e Download</translation>
    </message>
    <message>
        <source>Determinar byte</source>
        <translation>Determinar byte</translation>
    </message>
    <message>
        <source>Iniciar no byte:</source>
        <translation>Iniciar no byte:</translation>
    </message>
    <message>
        <source>Adquirir a partir de arquivo</source>
        <translation>Adquirir a partir de arquivo</translation>
    </message>
    <message>
        <source>Arquivo:</source>
        <translation>Arquivo:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Gerar novo arquivo</source>
        <translation>Gerar novo arquivo</translation>
    </message>
    <message>
        <source>Destino:</source>
        <translation>Destino:</translation>
    </message>
    <message>
        <source>Soma:</source>
        <translation>Soma:</translation>
    </message>
    <message>
        <source>Informações</source>
        <translation>Informações</translation>
    </message>
    <message>
        <source>Estado:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Aguardando...</source>
        <translation>Aguardando...</translation>
    </message>
    <message>
        <source>Bytes Recebidos:</source>
        <translation>Bytes Recebidos:</translation>
    </message>
    <message>
        <source>Nenhum download iniciado</source>
        <translation>Nenhum download iniciado</translation>
    </message>
    <message>
        <source>Velocidade:</source>
        <translation>Velocidade:</translation>
    </message>
    <message>
        <source>Parado</source>
        <translation>Parado</translation>
    </message>
    <message>
        <source>Progresso:</source>
        <translation>Progresso:</translation>
    </message>
    <message>
        <source>Unir Arquivos &gt;</source>
        <translation>Unir Arquivos &gt;</translation>
    </message>
    <message>
        <source>Tray</source>
        <translation>Tray</translation>
    </message>
    <message>
        <source>Sobre...</source>
        <translation>Sobre...</translation>
    </message>
    <message>
        <source>Parar</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Iniciar</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Arquivos</source>
        <translation>Arquivos</translation>
    </message>
    <message>
        <source>Arquivo Fonte:</source>
        <translation>Arquivo Fonte:</translation>
    </message>
    <message>
        <source>Restante:</source>
        <translation>Restante:</translation>
    </message>
    <message>
        <source>Unir</source>
        <translation>Unir</translation>
    </message>
    <message>
        <source>Tavrin - Complete arquivos Incompletos</source>
        <translation>Tavrin - Complete arquivos Incompletos</translation>
    </message>
    <message>
        <source>Unir Arquivos &lt;</source>
        <translation>Unir Arquivos &lt;</translation>
    </message>
    <message>
        <source>Soma de verificação</source>
        <translation>Soma de verificação</translation>
    </message>
    <message>
        <source>SHA-256, SHA-1 ou MD5 (vazio: a do servidor)</source>
        <translation>SHA-256, SHA-1 ou MD5 (vazio: a do servidor)</translation>
    </message>
    <message>
        <source>Progresso</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Procurar o arquivo incompleto</source>
        <translation>Procurar o arquivo incompleto</translation>
    </message>
    <message>
        <source>Procurar o destino</source>
        <translation>Procurar o destino</translation>
    </message>
    <message>
        <source>Procurar o arquivo fonte</source>
        <translation>Procurar o arquivo fonte</translation>
    </message>
    <message>
        <source>Procurar o restante</source>
        <translation>Procurar o restante</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>Popup</translation>
    </message>
    <message>
        <source>&amp;Restaurar</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Byte inicial fora do arquivo</source>
        <translation>Byte inicial fora do arquivo</translation>
    </message>
    <message>
        <source>O byte inicial deve ser 1 ou mais; foi digitado %1.
%2</source>
        <translation>O byte inicial deve ser 1 ou mais; foi digitado %1.
%2</translation>
    </message>
    <message>
        <source>O novo arquivo não pode ser o próprio arquivo incompleto.</source>
        <translation>O novo arquivo não pode ser o próprio arquivo incompleto.</translation>
    </message>
    <message>
        <source>A soma %1 não é um MD5, SHA-1 ou SHA-256 em hexadecimal (32, 40 ou 64 dígitos).</source>
        <translation>A soma %1 não é um MD5, SHA-1 ou SHA-256 em hexadecimal (32, 40 ou 64 dígitos).</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atenção</translation>
    </message>
    <message>
        <source>O arquivo %1 (%2 bytes) já existe. Substituí-lo pelo arquivo baixado quando o download terminar?
Se o download não terminar, o que chegar vai para um nome novo ao lado dele.</source>
        <translation>O arquivo %1 (%2 bytes) já existe. Substituí-lo pelo arquivo baixado quando o download terminar?
Se o download não terminar, o que chegar vai para um nome novo ao lado dele.</translation>
    </message>
    <message>
        <source>Conectando...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>Download Cancelado</source>
        <translation>Download Cancelado</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source> - faltam %1</source>
        <translation> - faltam %1</translation>
    </message>
    <message>
        <source>Verificando: %1%</source>
        <translation>Verificando: %1%</translation>
    </message>
    <message>
        <source>Download terminado</source>
        <translation>Download terminado</translation>
    </message>
    <message>
        <source> bytes/seg</source>
        <translation> bytes/seg</translation>
    </message>
    <message>
        <source>Preencha todos os campos requeridos</source>
        <translation>Preencha todos os campos requeridos</translation>
    </message>
    <message>
        <source>Unindo arquivos...</source>
        <translation>Unindo arquivos...</translation>
    </message>
    <message>
        <source>Pronto</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Arquivos inexistentes</source>
        <translation>Arquivos inexistentes</translation>
    </message>
    <message>
        <source>&quot;Arquivo Fonte:&quot; e &quot;Restante:&quot; são o mesmo arquivo.</source>
        <translation>&quot;Arquivo Fonte:&quot; e &quot;Restante:&quot; são o mesmo arquivo.</translation>
    </message>
    <message>
        <source>Não foi possível gravar em %1 (%2). O arquivo ficou como estava.</source>
        <translation>Não foi possível gravar em %1 (%2). O arquivo ficou como estava.</translation>
    </message>
    <message>
        <source>O endereço traz usuário e senha. Por http:// eles seguem sem criptografia e podem ser lidos no caminho. Enviar assim mesmo?</source>
        <translation>O endereço traz usuário e senha. Por http:// eles seguem sem criptografia e podem ser lidos no caminho. Enviar assim mesmo?</translation>
    </message>
    <message>
        <source>Você não pode desmarcar esta caixa com o Determinar Byte ativado</source>
        <translation>Você não pode desmarcar esta caixa com o Determinar Byte ativado</translation>
    </message>
    <message>
        <source>O primeiro byte de &quot;Restante:&quot; não é o último byte de &quot;Arquivo Fonte:&quot;: a parte não foi baixada a partir do fim deste arquivo (use &quot;Adquirir a partir de arquivo&quot;, ou o tamanho do arquivo em &quot;Iniciar no byte:&quot;). O arquivo ficou como estava.</source>
        <translation>O primeiro byte de &quot;Restante:&quot; não é o último byte de &quot;Arquivo Fonte:&quot;: a parte não foi baixada a partir do fim deste arquivo (use &quot;Adquirir a partir de arquivo&quot;, ou o tamanho do arquivo em &quot;Iniciar no byte:&quot;). O arquivo ficou como estava.</translation>
    </message>
</context>
</TS>
