// Full-screen passes, whose positions are in clip space already. Goes with 0006 or 0007.
attribute highp vec3 position;
attribute highp vec2 texCoords;
varying mediump vec2 texCoordv;

void main() {
  gl_Position = vec4(position, 1.0);
  texCoordv = texCoords;
}
